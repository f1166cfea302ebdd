// The run time's errors, numbered and worded as its users know them.
#include "common/forms_runtime.h"

namespace lanling {
namespace errors {

RuntimeError InvalidCall() { return {5, "无效的过程调用或参数"}; }
RuntimeError OutOfMemory() { return {7, "内存溢出"}; }
RuntimeError TypeMismatch() { return {13, "类型不匹配"}; }
RuntimeError FileNotFound() { return {53, "文件未找到"}; }
RuntimeError ObjectRequired() { return {424, "要求对象"}; }
RuntimeError UnsupportedMember() { return {438, "对象不支持该属性或方法"}; }
RuntimeError WrongArgumentCount() { return {450, "错误的参数号或无效的属性赋值"}; }

}  // namespace errors

void RaiseOnFailure(std::int32_t status) {
  if (status != kStatusSuccess) throw errors::InvalidCall();
}

}  // namespace lanling
