"""The music formats that music sites serve, each played by a player page in
the real program: the page's <audio> element starts by itself and its time
runs on, and the tone comes out of the sound server. And pages that would
play through a browser plug-in, which the program does not have: they play
nothing and never fetch the file.

The files in media/ are one 3-second 440 Hz tone in each format, made by
media/make_media.sh.
"""

import time
import urllib.parse
from dataclasses import dataclass
from pathlib import Path

import pytest

from desktop import START_PAGE, SoundRecorder, wait_for

MEDIA = Path(__file__).resolve().parent / "media"
PLAYER_PATH = urllib.parse.urlsplit(START_PAGE).path


@dataclass
class Format:
    name: str
    file: str  # under media/, served under /media/
    content_type: str
    # Set for Media Source Extensions: the page appends the file through a
    # SourceBuffer of this type instead of giving the element its address.
    mse_type: str | None = None
    # Further files the format fetches by itself (an HLS playlist's segments).
    extra: tuple = ()

    def served(self):
        """path -> (content type, body) of every file the format fetches."""
        files = {f"/media/{self.file}": (self.content_type, (MEDIA / self.file).read_bytes())}
        for name, content_type in self.extra:
            files[f"/media/{name}"] = (content_type, (MEDIA / name).read_bytes())
        return files

    def serve(self, proxy):
        for path, (content_type, body) in self.served().items():
            proxy.serve(path, body, content_type, ranges=True)


FORMATS = [
    Format("MP3", "tone.mp3", "audio/mpeg"),
    Format("AAC in M4A", "tone.m4a", "audio/mp4"),
    Format("AAC in ADTS", "tone.aac", "audio/aac"),
    Format("Ogg Vorbis", "tone.ogg", "audio/ogg"),
    Format("Ogg Opus", "tone.opus", "audio/ogg"),
    Format("WebM Opus", "tone.webm", "audio/webm"),
    Format("FLAC", "tone.flac", "audio/flac"),
    Format("WAV", "tone.wav", "audio/wav"),
    Format("WMA in ASF", "tone.wma", "audio/x-ms-wma"),
    Format("HLS", "hls/tone.m3u8", "application/vnd.apple.mpegurl",
           extra=(("hls/tone0.ts", "video/mp2t"), ("hls/tone1.ts", "video/mp2t"))),
    Format("MSE fMP4 AAC", "tone_fragmented.mp4", "audio/mp4", mse_type='audio/mp4; codecs="mp4a.40.2"'),
    Format("MSE WebM Opus", "tone.webm", "audio/webm", mse_type='audio/webm; codecs="opus"'),
]

# The page reports through requests to the proxy: /played once the element's
# time has run past half a second, /audio-error with a reason otherwise.
PAGE = """<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>player</title></head>
<body>
<audio id="tone" autoplay></audio>
<script>
var tone = document.getElementById("tone");
function report(path) { fetch(path); }
tone.addEventListener("error", function () {
  report("/audio-error?code=" + (tone.error ? tone.error.code : 0));
});
var timer = setInterval(function () {
  if (tone.currentTime > 0.5) {
    clearInterval(timer);
    report("/played?t=" + tone.currentTime);
  }
}, 100);
try {
%s
} catch (error) {
  report("/audio-error?code=" + encodeURIComponent(error.name));
}
</script>
</body></html>
"""

ELEMENT_SOURCE = 'tone.src = "%s";'

MSE_SOURCE = """
var type = '%s';
if (!window.MediaSource || !MediaSource.isTypeSupported(type)) {
  report("/audio-error?code=unsupported");
} else {
  var source = new MediaSource();
  source.addEventListener("sourceopen", function () {
    var buffer = source.addSourceBuffer(type);
    buffer.addEventListener("updateend", function () { source.endOfStream(); });
    fetch("%s").then(function (r) { return r.arrayBuffer(); })
               .then(function (data) { buffer.appendBuffer(data); });
  });
  tone.src = URL.createObjectURL(source);
}
"""


def player_page(fmt):
    address = f"/media/{fmt.file}"
    script = MSE_SOURCE % (fmt.mse_type, address) if fmt.mse_type else ELEMENT_SOURCE % address
    return PAGE % script


@pytest.fixture
def recorder(sound_server):
    if sound_server is None:
        pytest.fail("the sound tests need Debian's pulseaudio and pulseaudio-utils")
    started = SoundRecorder(sound_server)
    yield started
    started.stop()


@pytest.mark.parametrize("fmt", FORMATS, ids=[f.name for f in FORMATS])
def test_format_plays_by_itself_and_is_heard(display, launch, proxy, recorder, fmt):
    fmt.serve(proxy)
    proxy.serve(PLAYER_PATH, player_page(fmt))
    program = launch(proxy_url=proxy.url, path="/usr/bin:/bin")
    program.wait_main_window()

    report = proxy.wait_request(lambda r: r.path in ("/played", "/audio-error"),
                                what=f"the page to report {fmt.name} playing")
    assert report.path == "/played", f"{fmt.name}: {report.url}\n{program.log()[-2000:]}"
    assert float(report.url.split("t=", 1)[1]) > 0.5
    fetched = {r.path for r in proxy.snapshot()}
    assert set(fmt.served()) <= fetched, f"{fmt.name}: fetched only {sorted(fetched)}"
    # The tone lasts 3 s; at least a second of it must come out of the sound server.
    wait_for(lambda: recorder.tone_blocks(440) >= 10, what=f"the 440 Hz tone of {fmt.name} on the sound server")


# Pages of the plug-in days: the browser was to hand the file to a media
# player plug-in. Each row: the page's markup, and the format of its file.
PLUGIN_PAGES = {
    "embed mp3": ('<embed src="/media/tone.mp3" autostart="true" width="300" height="45">', "MP3"),
    "object wma": ('<object data="/media/tone.wma" type="application/x-ms-wmp" width="300" height="45">'
                   '<param name="autoStart" value="true"></object>', "WMA in ASF"),
}

PLUGIN_PAGE = """<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>player</title></head>
<body>
%s
<script>
window.addEventListener("load", function () { fetch("/loaded"); });
</script>
</body></html>
"""


@pytest.mark.parametrize("markup, format_name", list(PLUGIN_PAGES.values()), ids=list(PLUGIN_PAGES))
def test_plugin_page_plays_nothing_and_never_fetches_the_file(display, launch, proxy, recorder, markup,
                                                              format_name):
    fmt = next(f for f in FORMATS if f.name == format_name)
    fmt.serve(proxy)
    proxy.serve(PLAYER_PATH, PLUGIN_PAGE % markup)
    program = launch(proxy_url=proxy.url, path="/usr/bin:/bin")
    program.wait_main_window()

    proxy.wait_request(lambda r: r.path == "/loaded", what="the page to finish loading")
    # Give a late fetch of the file every chance to come.
    time.sleep(5)
    media = [r.url for r in proxy.snapshot() if r.path.startswith("/media/")]
    assert media == []
    assert recorder.tone_blocks(440) == 0
    assert program.proc.poll() is None, program.log()
