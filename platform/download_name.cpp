#include "platform/download_name.h"

#include <vector>

namespace lanling::platform {
namespace {

// Most Linux file systems take no longer name.
constexpr std::size_t kMaxNameBytes = 255;
// An extension longer than this is part of the name, not a type.
constexpr std::size_t kMaxExtensionBytes = 16;

// Splits text into its UTF-8 characters, dropping bytes that are not part of a
// well-formed one.
std::vector<std::string_view> Utf8Characters(std::string_view text) {
  std::vector<std::string_view> characters;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    bool well_formed = length != 0 && i + length <= text.size();
    for (std::size_t k = 1; well_formed && k < length; ++k)
      well_formed = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    if (well_formed && length > 1) {
      // No overlong forms, surrogates or values past U+10FFFF.
      char32_t value = lead & (0xFF >> (length + 1));
      for (std::size_t k = 1; k < length; ++k) value = (value << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
      constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
      well_formed = value >= kSmallest[length] && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
    }
    if (!well_formed) {
      ++i;
      continue;
    }
    characters.push_back(text.substr(i, length));
    i += length;
  }
  return characters;
}

bool IsControl(std::string_view character) {
  if (character.size() == 1) {
    const auto c = static_cast<unsigned char>(character[0]);
    return c < 0x20 || c == 0x7F;
  }
  // U+0080..U+009F, encoded as C2 80..C2 9F.
  return character.size() == 2 && static_cast<unsigned char>(character[0]) == 0xC2 &&
         static_cast<unsigned char>(character[1]) <= 0x9F;
}

// The longest start of name, in whole characters, that fits in bytes.
std::string CutToBytes(const std::vector<std::string_view>& name, std::size_t bytes) {
  std::string cut;
  for (std::string_view character : name) {
    if (cut.size() + character.size() > bytes) break;
    cut += character;
  }
  return cut;
}

}  // namespace

std::string SafeFileName(std::string_view suggested) {
  const std::size_t slash = suggested.find_last_of("/\\");
  if (slash != std::string_view::npos) suggested.remove_prefix(slash + 1);

  std::vector<std::string_view> name;
  for (std::string_view character : Utf8Characters(suggested))
    if (!IsControl(character)) name.push_back(character);
  std::size_t first = 0;
  while (first < name.size() && (name[first] == "." || name[first] == " ")) ++first;
  name.erase(name.begin(), name.begin() + static_cast<std::ptrdiff_t>(first));
  while (!name.empty() && name.back() == " ") name.pop_back();
  if (name.empty()) return "download";

  std::string whole;
  for (std::string_view character : name) whole += character;
  if (whole.size() <= kMaxNameBytes) return whole;

  // Too long: shorten the stem and keep the extension, so the file still opens
  // with the right program.
  std::size_t dot = name.size();
  std::size_t extension_bytes = 0;
  for (std::size_t i = name.size(); i-- > 1;) {
    extension_bytes += name[i].size();
    if (extension_bytes > kMaxExtensionBytes) break;
    if (name[i] == ".") {
      dot = i;
      break;
    }
  }
  const std::vector<std::string_view> stem(name.begin(), name.begin() + static_cast<std::ptrdiff_t>(dot));
  std::string extension;
  for (std::size_t i = dot; i < name.size(); ++i) extension += name[i];
  return CutToBytes(stem, kMaxNameBytes - extension.size()) + extension;
}

}  // namespace lanling::platform
