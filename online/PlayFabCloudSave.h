#pragma once
// Stand-in for the cloud save until the online services are built: it only counts the upload
// requests the save store makes; nothing is sent.
namespace dusk {

class PlayFabCloudSave {
  public:
    // Requested uploads not yet started.
    int Queue = 0;
    // One more upload is requested; the save pump starts it later.
    void QueueSave() { ++Queue; }
};

}  // namespace dusk
