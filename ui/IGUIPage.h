#pragma once
// A page of a feature above the GUI that the GUI manager opens for anyone who asks: the shop,
// the gift reveal, the endless popup. The page's own component implements it; the screen that
// builds the page hands the component to the GUI manager (GUIManager::ShopView and the like).
namespace dusk {

class IGUIPage {
  public:
    virtual ~IGUIPage() = default;
    // Brings the page up.
    virtual void OpenPage() = 0;
    // Whether the page wants to be opened again when the main screen starts.
    virtual bool ReopenOnStart() { return false; }
};

}  // namespace dusk
