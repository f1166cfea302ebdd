/*
 * Builds the font and the Pango layout for label captions, with sizes fixed in pixels so that the
 * desktop's font size and resolution don't change the line breaks.
 */
#include "platform/label_text.h"

namespace lanling::platform {

PangoFontDescription* DefaultLabelFont(const char* desktop_font_name) {
  PangoFontDescription* font =
      pango_font_description_from_string(desktop_font_name != nullptr ? desktop_font_name : "Sans");
  if (pango_font_description_get_family(font) == nullptr) pango_font_description_set_family(font, "Sans");
  // Replaces whatever size the name carried: "Sans 11" becomes 12 px, stored as 12 * 1024 = 12288
  // Pango units.
  pango_font_description_set_absolute_size(font, kLabelFontPixels * PANGO_SCALE);
  return font;
}

PangoLayout* CreateLabelLayout(PangoContext* context, const PangoFontDescription* font,
                               std::string_view caption, int box_width) {
  PangoLayout* layout = pango_layout_new(context);
  pango_layout_set_font_description(layout, font);
  pango_layout_set_alignment(layout, PANGO_ALIGN_LEFT);
  pango_layout_set_width(layout, box_width * PANGO_SCALE);
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  // The length is in bytes, so the view needs no terminating null.
  pango_layout_set_text(layout, caption.data(), static_cast<int>(caption.size()));
  PangoAttrList* attributes = pango_attr_list_new();
  // The list takes over the attribute, which by default covers the whole text.
  pango_attr_list_insert(attributes, pango_attr_line_height_new_absolute(kLabelLinePixels * PANGO_SCALE));
  pango_layout_set_attributes(layout, attributes);
  pango_attr_list_unref(attributes);
  return layout;
}

}  // namespace lanling::platform
