/*
 * Builds the notice as one HTML string with its styles inline; nothing here keeps state.
 * LoadFailureNoticeHtml escapes the address once, for both the link target and the visible text,
 * and escapes the reason as it adds it. BadProxyReason therefore returns plain text: escaping
 * there as well would show the entities to the user.
 */
#include "platform/load_failure_notice.h"

#include <cctype>

namespace lanling::platform {
namespace {

bool IsWebAddress(std::string_view address) {
  auto starts = [&](std::string_view prefix) {
    if (address.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(address[i])) != prefix[i]) return false;
    return true;
  };
  return starts("http://") || starts("https://");
}

}  // namespace

// Works byte by byte; UTF-8 passes through intact, as its multi-byte characters contain none of
// these five bytes. Escaping twice changes the text: "&" becomes "&amp;", then "&amp;amp;".
std::string EscapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string LoadFailureNoticeHtml(const LoadFailureNotice& notice, const PixelRect& visible) {
  const std::string address = EscapeHtml(notice.address);
  // The retry link comes first after the heading, so that a small browser
  // shows it even when a long address fills the rest; the details scroll.
  std::string html =
      "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>无法显示此网页</title><style>"
      "html,body{margin:0;height:100%;background:#F3E3B5;color:#3A2E12;overflow:hidden;"
      "font:13px/1.4 \"WenQuanYi Zen Hei\",sans-serif}"
      "#notice{position:absolute;box-sizing:border-box;padding:10px 14px;overflow:auto;"
      "left:" + std::to_string(visible.x) + "px;top:" + std::to_string(visible.y) +
      "px;width:" + std::to_string(visible.width) + "px;height:" + std::to_string(visible.height) + "px}"
      "h1{font-size:16px;margin:0 0 6px}p{margin:4px 0;word-break:break-all}"
      "#retry{display:inline-block;padding:4px 18px;background:#1A4FA0;color:#FFFFFF;text-decoration:none}"
      "</style></head><body><div id=\"notice\"><h1>无法显示此网页</h1>";
  // The test needs the raw address, the link the escaped one.
  if (notice.retry && IsWebAddress(notice.address)) html += "<p><a id=\"retry\" href=\"" + address + "\">重试</a></p>";
  html += "<p>地址：" + address + "</p><p>原因：" + EscapeHtml(notice.reason) + "</p></div></body></html>";
  return html;
}

std::string BadProxyReason(std::string_view variable, std::string_view value) {
  return "代理设置 " + std::string(variable) + "=" + std::string(value) + " 不是有效的代理地址，程序不连接网络。";
}

}  // namespace lanling::platform
