#pragma once
// Stand-in for the cloud save until the online services are built: it counts the upload
// requests the save store makes and the uploads the save pump starts; nothing is sent.
namespace dusk {

enum class OperationState { None = 0, Pending = 1, Failed = 2, Success = 3, Retry = 4 };

class PlayFabCloudSave {
  public:
    // Requested uploads not yet started.
    int Queue = 0;
    OperationState UploadingState = OperationState::None;
    // Non-zero while a file operation holds the lock.
    int GlobalFileLock = 0;
    // Uploads started so far.
    int Uploads = 0;

    // One more upload is requested; the save pump starts it later.
    void QueueSave() { ++Queue; }
    // Starts one upload of every entry; the stand-in finishes it at once.
    void Save() {
        ++Uploads;
        Queue = 0;
        UploadingState = OperationState::Success;
    }
};

}  // namespace dusk
