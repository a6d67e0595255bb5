#pragma once
// The state of one back-end operation (a login, a download, an upload).
namespace dusk::play_fab {

enum class OperationState { None = 0, Pending = 1, Failed = 2, Success = 3, Retry = 4 };

}  // namespace dusk::play_fab
