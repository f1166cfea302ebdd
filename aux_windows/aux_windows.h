// The auxiliary windows the program carries. Nothing in the program opens
// them; they behave as defined whenever the forms run time shows them.
#pragma once

#include "common/forms_runtime.h"
#include "common/window_model.h"

namespace lanling {

extern const WindowDefinition update;   // 升级软件: the update page and the version
extern const WindowDefinition yinyue;   // 伤感情歌推荐: the add-music page
extern const WindowDefinition jieshao;  // 软件介绍: an empty box with one button
extern const WindowDefinition about;    // 关于我们: picture, name and version
extern const WindowDefinition help;     // 软件使用帮助: texts and two screenshots

namespace update_window {
void Form_Activate(FormsRuntime& runtime, FormWindow& me);
void Command1_Click(FormsRuntime& runtime, FormWindow& me);
}  // namespace update_window

namespace yinyue_window {
void Form_Activate(FormsRuntime& runtime, FormWindow& me);
}  // namespace yinyue_window

namespace jieshao_window {
void Command1_Click(FormsRuntime& runtime, FormWindow& me);
}  // namespace jieshao_window

}  // namespace lanling
