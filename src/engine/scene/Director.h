#pragma once

#include "engine/scene/Node.h"

namespace zq {

/// The root of what is on screen; as large as the visible screen.
class Scene : public Node {
public:
    explicit Scene(std::string_view name = {});

private:
    void onScreenResized() override;
};

/// Keeps the stack of scenes. The stack changes at once; the scenes exit and enter at the end of the frame.
class Director {
public:
    /// In place of the running scene, or as the first.
    Scene& runScene(std::unique_ptr<Scene> scene);
    Scene& pushScene(std::unique_ptr<Scene> scene);
    /// The last scene is never popped.
    void popScene();
    void popToRootScene();
    /// The top of the stack, or null.
    [[nodiscard]] Scene* runningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    /// The scene that is drawn and touched, or null.
    [[nodiscard]] Scene* stagedScene() const { return staged_; }
    [[nodiscard]] std::size_t sceneCount() const { return stack_.size(); }

    /// The window, in pixels.
    [[nodiscard]] Size frameSize() const { return frameSize_; }
    /// The screen in design units: 1280 wide, and 720 high unless the window is narrower than 16:9.
    [[nodiscard]] Size visibleSize() const;
    void setFrameSize(Size pixels);

    /// Ends the main loop after this frame.
    void end() { ended_ = true; }
    [[nodiscard]] bool ended() const { return ended_; }

    /// Carries out the scene changes and frees the removed nodes.
    void finishFrame();
    /// Removes every scene at once.
    void clear();
    void bury(std::unique_ptr<Node> node) { removed_.push_back(std::move(node)); }
    void setNeedsRedraw(bool needed) { needsRedraw_ = needed; }
    [[nodiscard]] bool needsRedraw() const { return needsRedraw_; }

private:
    void retireTop();

    std::vector<std::unique_ptr<Scene>> stack_;
    std::vector<std::unique_ptr<Scene>> retired_;
    std::vector<std::unique_ptr<Node>> removed_;
    Scene* staged_ = nullptr;
    Size frameSize_ = kDesignSize;
    bool needsRedraw_ = true;
    bool ended_ = false;
};

Director& director();

} // namespace zq
