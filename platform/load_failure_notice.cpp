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
  std::string html =
      "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>无法显示网页</title><style>"
      "html,body{margin:0;height:100%;background:#F3E3B5;color:#3A2E12;overflow:hidden;"
      "font:14px \"WenQuanYi Zen Hei\",sans-serif}"
      "#notice{position:absolute;box-sizing:border-box;padding:16px 20px;overflow:hidden;"
      "left:" + std::to_string(visible.x) + "px;top:" + std::to_string(visible.y) +
      "px;width:" + std::to_string(visible.width) + "px;height:" + std::to_string(visible.height) + "px}"
      "h1{font-size:18px;margin:0 0 10px}p{margin:6px 0;word-break:break-all}"
      "a{color:#1A4FA0;font-size:16px}"
      "</style></head><body><div id=\"notice\"><h1>无法显示此网页</h1>"
      "<p>地址：" + address + "</p>"
      "<p>原因：" + EscapeHtml(notice.reason) + "</p>";
  if (notice.retry && IsWebAddress(notice.address)) html += "<p><a id=\"retry\" href=\"" + address + "\">重试</a></p>";
  html += "</div></body></html>";
  return html;
}

}  // namespace lanling::platform
