#pragma once

#include "platform/core/fields.hpp"
#include "platform/core/listener_list.hpp"
#include "platform/core/math.hpp"
#include "platform/core/result.hpp"
#include "platform/media/rgb_image.hpp"
#include "platform/scene/routine.hpp"
#include "platform/services/ad_mediation.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class AudioBackend;
class ComponentRegistry;
class Component;
class Files;
class Input;
class Log;
struct NodeCopy;
class PhotoLibrary;
class Node;
class PointerEventSystem;
class Random;
class Resources;
class Runtime;
class Scene;

struct RuntimeOptions {
    std::filesystem::path assetsDir; // scenes/, templates/ and resources/ below it
    std::filesystem::path dataDir;   // the persistent data folder
    Vector2 screenSize{1080.0f, 1920.0f};
    // Seeds the runtime's generator and the identifiers (and the generators made from them) of the run.
    std::uint64_t seed = 1;
    std::filesystem::path picturesDir; // where captured screens go; empty for the user's pictures folder
};

// Draws a frame; the runtime calls it between the routine pass and the end-of-frame routines.
class FrameRenderer {
public:
    virtual ~FrameRenderer() = default;
    virtual void RenderFrame(Runtime& runtime) = 0;
    // Makes the next RenderFrame draw even where frames are otherwise skipped, so that its pixels can be
    // read.
    virtual void RequestFrame() {}
    // The pixels of the frame drawn last; an error from a renderer that keeps none.
    virtual Result<RgbImage> ReadPixels() { return Error{"this renderer keeps no pixels"}; }
};

// Owns the scenes, the kept-alive nodes and the host services, and drives frames. One Step(dt) is:
// input and pointer events, audio, OnStart of what has not started, OnUpdate (kept-alive nodes first,
// then the scene, hierarchy order), routines, rendering, end-of-frame routines, the destruction of what
// was marked, then a pending scene load.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    const RuntimeOptions& GetOptions() const { return m_options; }
    ComponentRegistry& GetRegistry() { return *m_registry; }
    Resources& GetResources() { return *m_resources; }
    Input& GetInput() { return *m_input; }
    PointerEventSystem& GetPointerEvents() { return *m_pointerEvents; }
    Log& GetLog() { return *m_log; }
    Files& GetFiles() { return *m_files; }
    AudioBackend& GetAudio() { return *m_audio; }
    // Replaces the simulated back end (a window run plays real sound); set it before any source plays.
    void SetAudioBackend(std::unique_ptr<AudioBackend> backend);
    Random& GetRandom() { return *m_random; }
    // The pictures folder of this run, made on first use.
    PhotoLibrary& GetPhotoLibrary();
    // The advertising stand-in of this run, made on first use.
    AdMediation& GetAdMediation() {
        if (!m_adMediation) {
            m_adMediation = std::make_unique<AdMediation>(*m_log);
        }
        return *m_adMediation;
    }

    Vector2 GetScreenSize() const { return m_screenSize; }
    void SetScreenSize(Vector2 size) { m_screenSize = size; }
    // Seconds since the runtime started, advanced at the start of each frame.
    float GetTime() const { return static_cast<float>(m_time); }
    float GetDeltaTime() const { return m_deltaTime; }
    // Frames stepped so far.
    std::uint64_t GetFrameCount() const { return m_frame; }
    bool IsInFrame() const { return m_inFrame; }

    // Reads the scene at once (so a broken file is reported here and nothing of it starts) and switches to
    // it at the end of the current frame, or at once when no frame is running (once the routine asking
    // for it has reached its wait). A later request in the same frame replaces an earlier one. The
    // pictures the file names, and `alsoNeeded` (those its components will ask for as they start), are
    // decoded side by side first and held until the new scene has started.
    Result<void> LoadScene(std::string_view name, std::span<const std::string> alsoNeeded = {});
    // Reads the scene file and starts decoding its pictures (and `alsoNeeded`) on other threads, so that a
    // LoadScene of the same scene a few frames later finds them ready: for a button whose feedback plays
    // before it acts. A file that cannot be read is left for LoadScene to report.
    void PrepareScene(std::string_view name, std::span<const std::string> alsoNeeded = {});
    // The scene in use: an empty one (build index -1) until the first load.
    Scene* GetActiveScene() { return m_activeScene.get(); }
    // The index of the scene in assets/scenes/build.json, -1 when it is not listed.
    int GetBuildIndex(std::string_view name) const;
    const std::vector<std::string>& GetBuildList() const { return m_buildList; }

    // Makes a top-level node of the active scene survive scene loads.
    void KeepAlive(Node& topLevelNode);
    // The hidden root the kept-alive nodes hang under.
    Node& GetPersistentRoot() { return *m_persistentRoot; }
    // Makes an empty node under parent (a new top-level node of the active scene when null); its
    // components get their hooks as they are added.
    Node& CreateNode(std::string name, Node* parent = nullptr);

    // Builds the template's nodes under parent (the active scene's top when null); OnCreate runs once the
    // whole tree is built. Its "." object names name the objects they are in once it hangs under parent; one
    // that names none is an error, and nothing is made.
    Result<Node*> Instantiate(const Template& original, Node* parent);
    // Copies a live node and everything below it: components through their fields, references into the
    // copied tree pointing at the copy, references outside it unchanged.
    Node& Instantiate(const Node& original, Node* parent);
    // Reads assets/templates/<name>.json, once per run.
    Result<Template> LoadTemplate(std::string_view name);

    // Called after a scene's OnCreate hooks and before its OnStart hooks, with its build index. Listeners
    // added during a load first hear the next one.
    ListenerId AddSceneLoadedListener(std::function<void(int buildIndex)> listener);
    void RemoveSceneLoadedListener(ListenerId id);

    void Step(float dt);
    // The application's pause notification: OnPause to every component, kept-alive nodes first.
    void SetPaused(bool paused);
    bool IsPaused() const { return m_paused; }

    // Runs the routine up to its first wait and then resumes it once per frame until it ends, is
    // stopped, or its owner's node is destroyed.
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    bool IsRoutineRunning(RoutineHandle handle) const;

    // The top-level canvas nodes of the kept-alive nodes and the active scene, lowest sort order first
    // (kept-alive first among equals), collected now. The span is valid until the next call.
    std::span<Node* const> CollectCanvasRoots();
    // Lays every top-level canvas over the screen. Frames do it first; a script that resolves node
    // positions between frames does it too, so a scene just loaded is placed before it is measured.
    void ApplyScreenLayout();

    // Null draws nothing (plain headless runs and tests).
    void SetFrameRenderer(FrameRenderer* renderer) { m_renderer = renderer; }
    bool HasFrameRenderer() const { return m_renderer != nullptr; }
    // Makes the frame under way (or, between frames, the next one) drawn, also headless, so that a routine
    // waiting for the end of that frame can read its pixels.
    void RequestFramePixels();
    // In an end-of-frame routine: the RGB pixels of this frame; an error without a renderer, before the
    // first drawn frame or when the screen cannot be read.
    Result<RgbImage> ReadFramePixels();

    // Destroys the node at the end of the frame (Node::Destroy() calls it).
    void ScheduleDestroy(Node& node);
    // Removes the node's destroyed components at the end of the frame.
    void ScheduleComponentCleanup(Node& node);

private:
    enum class Phase { Idle, Update, Routines, EndOfFrame };
    struct RoutineEntry {
        std::uint64_t id;
        Component* owner;
        Routine::Handle handle;
        std::uint64_t suspendedFrame;
        Phase suspendedIn;
        bool stopped;
    };

    // Fills out with the components of the kept-alive nodes, then the scene's, in hierarchy order; without
    // includeInactive, inactive subtrees and nodes marked for destruction are left out.
    void CollectComponents(bool includeInactive, std::vector<Component*>& out);
    // Started or updated this frame: alive, active and enabled, and not marked for destruction.
    bool IsRunnable(const Component& c) const;
    void DispatchPointerEvents();
    void ResumeRoutine(std::size_t index);
    void ResumeRoutines(Phase phase);
    bool IsDue(const RoutineEntry& entry, Phase phase) const;
    void SweepRoutines();
    void DestroyMarked();
    void SwitchScene();
    // Switches to a pending scene now unless a frame, a switch or a routine's body is under way.
    void SwitchWhenIdle();
    // Hangs a copy under parent (the active scene's top when null), reporting the components left out.
    Node& Adopt(NodeCopy copy, Node* parent);
    // Settles the required references of what was just hung and delivers its OnCreate.
    void Settle(Node& node);
    Node& Attach(NodeCopy copy, Node* parent);

    RuntimeOptions m_options;
    std::unique_ptr<Log> m_log;
    std::unique_ptr<ComponentRegistry> m_registry;
    std::unique_ptr<Resources> m_resources;
    std::unique_ptr<Input> m_input;
    std::unique_ptr<PointerEventSystem> m_pointerEvents;
    std::unique_ptr<Files> m_files;
    std::unique_ptr<AudioBackend> m_audio;
    std::unique_ptr<Random> m_random;
    std::unique_ptr<AdMediation> m_adMediation;
    std::unique_ptr<PhotoLibrary> m_photoLibrary;

    std::vector<std::string> m_buildList;
    std::unique_ptr<Node> m_persistentRoot;
    std::unique_ptr<Scene> m_activeScene;
    std::unique_ptr<Scene> m_pendingScene;
    ListenerList<std::function<void(int)>> m_sceneLoadedListeners;
    std::vector<Template> m_templates;
    std::vector<std::string> m_templatesInProgress;

    Vector2 m_screenSize;
    double m_time = 0.0;
    float m_deltaTime = 0.0f;
    std::uint64_t m_frame = 0;
    // The frame whose scene load prefetched pictures; they are let go once the next frame's starts ran.
    std::optional<std::uint64_t> m_prefetchFrame;
    struct PreparedScene {
        std::string name;
        std::string text;
    };
    std::optional<PreparedScene> m_prepared;
    bool m_inFrame = false;
    bool m_paused = false;
    bool m_switching = false;
    Phase m_phase = Phase::Idle;
    FrameRenderer* m_renderer = nullptr;

    std::vector<RoutineEntry> m_routines;
    std::uint64_t m_nextRoutineId = 1;
    int m_resumingRoutines = 0; // routine bodies running now (one may start another)

    // Per-frame work lists: cleared every frame, capacity kept, so a running frame does not allocate.
    std::vector<Component*> m_frameComponents;
    std::vector<Component*> m_pauseComponents; // apart, as a hook may pause in the middle of a frame
    std::vector<Node*> m_canvasRoots;
    std::vector<Node*> m_persistentCanvasRoots;
    std::vector<Node*> m_sceneCanvasRoots;
    std::vector<Node*> m_destroyQueue;
    std::vector<Node*> m_cleanupQueue;
};

} // namespace platform
