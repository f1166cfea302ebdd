// The help window: a black window with an overview, one common question (how
// to bring the window back from the caption bar at the lower left), two
// annotated screenshots, a green note and a red statement. No handlers.
#include "aux_windows/aux_windows.h"
#include "lanling_resources.h"

namespace lanling {
namespace help_window {
namespace {

// Boxes are in twips, 15 to the pixel: Label4's 7695 by 855 is 513 by 57 pixels. The labels are
// transparent over the black window, so each stores its own text colour; without one it would take
// the platform's default, which may not show on black. kHighlightTextColour names a system colour
// and can differ between desktops, while white, green and red are fixed. The lowest box, Label5,
// ends at 8640 + 735 = 9375, 60 twips above the client height of 9435.
const ControlDefinition kControls[] = {
    {.name = "Label6", .kind = ControlKind::Label, .caption = "这是上一个版本的图标！", .fore_color = kGreen,
     .box = {1920, 4800, 2535, 495}, .tab_index = 5, .back_style = 0},
    {.name = "Label5", .kind = ControlKind::Label,
     .caption = "声明：所有歌曲均来自互联网，任何法律责任与我们无关，本软件只是提供在线播放功能，"
                "不提供歌曲下载功能，我们支持正版音乐！",
     .fore_color = kRed, .box = {480, 8640, 11295, 735}, .tab_index = 4, .back_style = 0},
    {.name = "Label4", .kind = ControlKind::Label,
     .caption = "本软件主要是针对伤感情歌音乐这块，对于伤感情歌是我们年轻人的喜爱，伤感的情歌能反映我们的心情，"
                "我们开发这款软件就是为了方便我们的年轻人不必再网上费太多的时间去搜索，"
                "我们搜索超过10000首最具动人的伤感情歌，没周轮番更新，我们不提供播放服务，"
                "所有音乐只是网上搜集，我们搜集到的地址，大家可以下载在电脑上播放，因为关系到版权问题！",
     .fore_color = kHighlightTextColour, .box = {1920, 120, 7695, 855}, .tab_index = 3, .back_style = 0},
    {.name = "Label3", .kind = ControlKind::Label, .caption = "介绍概览：", .fore_color = kWhite,
     .box = {120, 120, 1335, 375}, .tab_index = 2, .back_style = 0},
    {.name = "Image2", .kind = ControlKind::Image, .picture = resources::help_desktop_corner_bmp,
     .box = {1800, 5400, 3990, 2910}},
    {.name = "Image1", .kind = ControlKind::Image, .picture = resources::help_old_version_bmp,
     .box = {1800, 2280, 5085, 2325}},
    {.name = "Label2", .kind = ControlKind::Label, .caption = "1.软件缩小到托盘后打开的问题！",
     .fore_color = kHighlightTextColour, .box = {1920, 1680, 4935, 255}, .tab_index = 1, .back_style = 0},
    {.name = "Label1", .kind = ControlKind::Label, .caption = "常见问题：", .fore_color = kHighlightTextColour,
     .box = {120, 1680, 1215, 255}, .tab_index = 0, .back_style = 0},
};

}  // namespace
}  // namespace help_window

// The extern declaration in the header gives this constant external linkage; a namespace-scope
// const would otherwise stay local to its file. The controls span only points at kControls, so
// that array must live as long as the program. With bindings left empty, FindHandler returns
// nullptr for every event. The client area is 915 by 629 pixels.
const WindowDefinition help = {
    .name = "help",
    .caption = "软件使用帮助",
    .back_color = kBlack,
    .further_value_1 = 1,
    .further_value_2 = 0,
    .border_style = BorderStyle::FixedSingle,
    .icon = resources::butterfly_128_ico,
    .link_topic = "Form1",
    .max_button = false,
    .min_button = false,
    .client = {.left = 45, .top = 330, .width = 13725, .height = 9435},
    .start_up_position = 1,
    .controls = help_window::kControls,
};

}  // namespace lanling
