#!/usr/bin/env bash
# Makes the music files of the format tests (test_music_formats.py): one
# 3-second 440 Hz tone, made here by ffmpeg's sine source, in each format a
# music site serves. The files are committed; run this again only to change
# them. Needs Debian's ffmpeg.
set -euo pipefail
cd "$(dirname "$0")"

seconds=3
# Loud enough that the sound test hears it well above silence.
tone=(-f lavfi -i "sine=frequency=440:sample_rate=22050:duration=${seconds},volume=3")
# No encoder names, dates or other metadata: running this twice gives the same files.
plain=(-hide_banner -loglevel error -y -fflags +bitexact -flags:a +bitexact -map_metadata -1 -ac 1)

ffmpeg "${tone[@]}" "${plain[@]}" -c:a libmp3lame -b:a 32k tone.mp3
ffmpeg "${tone[@]}" "${plain[@]}" -c:a aac -b:a 32k -movflags +faststart tone.m4a
ffmpeg "${tone[@]}" "${plain[@]}" -c:a aac -b:a 32k -f adts tone.aac
ffmpeg "${tone[@]}" "${plain[@]}" -c:a libvorbis -q:a 0 tone.ogg
ffmpeg "${tone[@]}" "${plain[@]}" -c:a libopus -b:a 16k tone.opus
ffmpeg "${tone[@]}" "${plain[@]}" -c:a libopus -b:a 16k tone.webm
ffmpeg "${tone[@]}" "${plain[@]}" -c:a flac tone.flac
ffmpeg "${tone[@]}" "${plain[@]}" -ar 8000 -c:a pcm_s16le tone.wav
ffmpeg "${tone[@]}" "${plain[@]}" -c:a wmav2 -b:a 32k -f asf tone.wma

# HLS: a playlist of two MPEG-TS segments of AAC.
rm -rf hls && mkdir hls
ffmpeg "${tone[@]}" "${plain[@]}" -c:a aac -b:a 32k -f hls -hls_time 2 -hls_playlist_type vod \
       -hls_segment_filename hls/tone%d.ts hls/tone.m3u8

# For Media Source Extensions: fragmented MP4 (an empty moov, then fragments)
# that a page can append as it is. The WebM file (tone.webm) needs nothing more.
ffmpeg "${tone[@]}" "${plain[@]}" -c:a aac -b:a 32k -movflags empty_moov+default_base_moof+frag_keyframe \
       -frag_duration 1000000 tone_fragmented.mp4
