// frmMain, the player window: the start-up window and the only one ever shown.
#pragma once

#include "common/forms_runtime.h"
#include "common/window_model.h"

namespace lanling {

extern const WindowDefinition frmMain;

namespace frm_main {

// Loads the player page into the window's own browser.
void Form_Activate(FormsRuntime& runtime, FormWindow& me);

// Site links.
void Label7_Click(FormsRuntime& runtime, FormWindow& me);
void Label6_Click(FormsRuntime& runtime, FormWindow& me);
void Label4_Click(FormsRuntime& runtime, FormWindow& me);

// Information messages.
void Label5_Click(FormsRuntime& runtime, FormWindow& me);
void Label3_Click(FormsRuntime& runtime, FormWindow& me);

// Window buttons.
void asPopup2_Press(FormsRuntime& runtime, FormWindow& me);
void asPopup3_Press(FormsRuntime& runtime, FormWindow& me);
void asPopup1_Press(FormsRuntime& runtime, FormWindow& me);
void Label1_Click(FormsRuntime& runtime, FormWindow& me);

// The settings of the three picture buttons (window_buttons.cpp).
extern const PictureButtonSettings kMinimizeButton;
extern const PictureButtonSettings kOfficialSiteButton;
extern const PictureButtonSettings kCloseButton;

}  // namespace frm_main
}  // namespace lanling
