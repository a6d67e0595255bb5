#pragma once
// Where the save store reports every save that reached the disk, so the cloud copy follows.
// The back end registers the one queue when the program starts; without one nothing follows.

namespace dusk {

class ICloudSaveQueue {
  public:
    virtual ~ICloudSaveQueue() = default;
    // A local save was written: the cloud save is due again.
    virtual void QueueSave() = 0;

    // The registered queue; null when none is.
    static ICloudSaveQueue* Registered();
    static void Register(ICloudSaveQueue* queue);
};

}  // namespace dusk
