/*
 * Drives the frame loop and owns what lives in it: the active scene, the nodes kept over scene
 * changes, the routines and the host services. Loading builds a scene detached from the running
 * one and parks it as pending; the switch happens only when no frame, other switch or routine body
 * is under way. Within a frame, hooks and routines may mark nodes, start routines or ask for
 * scenes, but marked nodes and the old scene are freed at the frame's end. The component lists,
 * both queues and the routine entries hold raw pointers, so they rely on that delay.
 */
#include "platform/scene/runtime.hpp"

#include "platform/core/guid.hpp"
#include "platform/core/log.hpp"
#include "platform/core/quoted.hpp"
#include "platform/core/random.hpp"
#include "platform/io/files.hpp"
#include "platform/media/audio.hpp"
#include "platform/scene/component_registry.hpp"
#include "platform/scene/node_copy.hpp"
#include "platform/scene/object_names.hpp"
#include "platform/scene/required_refs.hpp"
#include "platform/scene/resources.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/scene_reader.hpp"
#include "platform/scene/template.hpp"
#include "platform/services/photo_library.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/pointer_events.hpp"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <utility>

namespace platform {

// Resources is left null in the initializer list: m_resources is declared before m_files, so at
// its turn there would be no Files to refer to. The body makes it once all the other members
// stand.
Runtime::Runtime(RuntimeOptions options)
    : m_options(std::move(options)), m_log(std::make_unique<Log>()),
      m_registry(std::make_unique<ComponentRegistry>()), m_input(std::make_unique<Input>()),
      m_pointerEvents(std::make_unique<PointerEventSystem>()),
      m_files(std::make_unique<Files>(m_options.dataDir)), m_audio(std::make_unique<SimulatedAudioBackend>()),
      m_random(std::make_unique<Random>(m_options.seed)),
      m_persistentRoot(std::make_unique<Node>("KeptAlive")), m_activeScene(std::make_unique<Scene>("", -1)),
      m_screenSize(m_options.screenSize) {
    Guid::Seed(m_options.seed);
    m_files->SetLog(m_log.get());
    if (const int removed = m_files->RemoveLeftoverTemporaries(); removed > 0) {
        m_log->Info("Removed " + std::to_string(removed) + " temporary files that interrupted saves left");
    }
    if (const int removed = GetPhotoLibrary().RemoveLeftoverTemporaries(); removed > 0) {
        m_log->Info("Removed " + std::to_string(removed) + " temporary files that interrupted photos left");
    }
    m_resources = std::make_unique<Resources>(*m_files, m_options.assetsDir / "resources");
    RegisterComponents(*m_registry);
    m_persistentRoot->MarkSceneRoot(this);
    m_activeScene->GetRoot().MarkSceneRoot(this);
    const std::filesystem::path buildFile = m_options.assetsDir / "scenes" / "build.json";
    if (m_files->Exists(buildFile)) {
        Result<std::string> text = m_files->ReadAllText(buildFile);
        Result<std::vector<std::string>> list =
            text ? ReadBuildList(text.Value(), "scenes/build.json")
                 : Result<std::vector<std::string>>(Error{text.ErrorMessage()});
        // A list that cannot be read or parsed is logged and construction goes on with an empty
        // one. Every GetBuildIndex then gives -1, so LoadScene refuses each name.
        if (list) {
            m_buildList = std::move(list).Value();
        } else {
            m_log->Error(list.ErrorMessage());
        }
    }
}

Runtime::~Runtime() {
    // The entries own their coroutine frames through bare handles, which free nothing by
    // themselves. They are destroyed here, before the members go, because locals in a frame may
    // still refer to nodes or services.
    for (RoutineEntry& entry : m_routines) {
        entry.handle.destroy();
    }
    m_routines.clear();
}

PhotoLibrary& Runtime::GetPhotoLibrary() {
    if (!m_photoLibrary) {
        m_photoLibrary = std::make_unique<PhotoLibrary>(
            m_options.picturesDir.empty() ? PhotoLibrary::DefaultFolder() : m_options.picturesDir);
    }
    return *m_photoLibrary;
}

// The position is that of the first match: with a list of "menu", "game", the name "game" gives 1.
int Runtime::GetBuildIndex(std::string_view name) const {
    auto it = std::find(m_buildList.begin(), m_buildList.end(), name);
    return it != m_buildList.end() ? static_cast<int>(it - m_buildList.begin()) : -1;
}

namespace {
std::string SceneFile(std::string_view name) {
    return "scenes/" + std::string(name) + ".json";
}

// A path both named in the text and passed in `alsoNeeded` stays in the list twice; the prefetch
// sorts out repeats.
std::vector<std::string> PicturesOfScene(std::string_view text, std::span<const std::string> alsoNeeded) {
    std::vector<std::string> pictures = Resources::PicturePathsIn(text);
    pictures.insert(pictures.end(), alsoNeeded.begin(), alsoNeeded.end());
    return pictures;
}
} // namespace

// An unlisted or unreadable scene returns without a log entry and leaves an earlier preparation in
// place.
void Runtime::PrepareScene(std::string_view name, std::span<const std::string> alsoNeeded) {
    if (GetBuildIndex(name) < 0) {
        return;
    }
    Result<std::string> text = m_files->ReadAllText(m_options.assetsDir / SceneFile(name));
    if (!text) {
        return;
    }
    // The paths are gathered from the text before the next statement moves it away.
    m_resources->PrefetchInBackground(PicturesOfScene(text.Value(), alsoNeeded));
    m_prepared = PreparedScene{std::string(name), std::move(text).Value()};
}

// On any error the active scene, and a scene already pending, stay as they were. Success means the
// scene was read; during a frame GetActiveScene still gives the old one until the switch.
Result<void> Runtime::LoadScene(std::string_view name, std::span<const std::string> alsoNeeded) {
    const int index = GetBuildIndex(name);
    if (index < 0) {
        const std::string message = "scene " + Quoted(name) + " is not in scenes/build.json";
        m_log->Error(message);
        return Error{message};
    }
    const std::string file = SceneFile(name);
    // Any load uses up the preparation, also one for another scene: its text is then dropped and
    // the wanted file is read instead.
    std::optional<PreparedScene> prepared = std::exchange(m_prepared, std::nullopt);
    Result<std::string> text = prepared && prepared->name == name
                                   ? Result<std::string>(std::move(prepared->text))
                                   : m_files->ReadAllText(m_options.assetsDir / file);
    if (!text) {
        m_log->Error(file + ": " + text.ErrorMessage());
        return Error{file + ": " + text.ErrorMessage()};
    }
    m_resources->Prefetch(PicturesOfScene(text.Value(), alsoNeeded));
    // Set before the file is parsed, so the pictures are let go in a later frame even if reading
    // the scene fails.
    m_prefetchFrame = m_frame;
    auto scene = std::make_unique<Scene>(std::string(name), index);
    const SceneReadContext context{*m_registry, *m_resources,
                                   [this](std::string_view t) { return LoadTemplate(t); }};
    if (Result<void> read = ReadSceneFile(text.Value(), file, scene->GetRoot(), context); !read) {
        m_log->Error(read.ErrorMessage());
        return read;
    }
    m_pendingScene = std::move(scene);
    SwitchWhenIdle();
    return {};
}

void Runtime::SwitchWhenIdle() {
    // A running routine may belong to the scene being left: freeing it inside its own body would pull the
    // frame from under it, so the switch waits until the routine has suspended.
    if (m_pendingScene != nullptr && !m_inFrame && !m_switching && m_resumingRoutines == 0) {
        SwitchScene();
    }
}

// Callers make sure that no routine body is running, as routines of the old scene are destroyed
// here.
void Runtime::SwitchScene() {
    // Hooks and listeners below may call LoadScene. With this flag set, that call only stores its
    // scene, and the loop takes it up instead of a nested switch.
    m_switching = true;
    while (m_pendingScene != nullptr) {
        // The old scene's destroy hooks run while it is still the active one. If one of them loads
        // a scene, that scene replaces the pending one before the move below, and the replaced
        // scene never starts.
        m_activeScene->GetRoot().DeliverDestroy();
        // The queues and routine entries may point into the old scene, so they are worked off
        // before the assignment below frees its nodes.
        DestroyMarked();
        m_activeScene = std::move(m_pendingScene);
        Node& root = m_activeScene->GetRoot();
        root.MarkSceneRoot(this);
        SettleRequiredRefs(root, *m_log);
        root.DeliverCreate();
        const int index = m_activeScene->GetBuildIndex();
        m_sceneLoadedListeners.Invoke(index);
    }
    m_switching = false;
}

ListenerId Runtime::AddSceneLoadedListener(std::function<void(int buildIndex)> listener) {
    return m_sceneLoadedListeners.Add(std::move(listener));
}

void Runtime::RemoveSceneLoadedListener(ListenerId id) {
    m_sceneLoadedListeners.Remove(id);
}

// Moving the node to the persistent root changes its owner, so freeing the scene no longer frees
// it. A node already there is left alone, which keeps its place among its siblings.
void Runtime::KeepAlive(Node& topLevelNode) {
    assert(topLevelNode.GetParent() == nullptr);
    if (topLevelNode.GetSceneRoot() == m_persistentRoot.get()) {
        return;
    }
    m_persistentRoot->AdoptChild(topLevelNode.Detach());
}

// While a load is pending the active scene is still the old one, so a node made without a parent
// then goes away with it.
Node& Runtime::CreateNode(std::string name, Node* parent) {
    return (parent != nullptr ? *parent : m_activeScene->GetRoot()).CreateChild(std::move(name));
}

// Finished templates are served from m_templates, and the copies handed out share one prototype.
// Failures are not stored, so a later request tries the file again.
Result<Template> Runtime::LoadTemplate(std::string_view name) {
    for (const Template& t : m_templates) {
        if (t.name == name) {
            return t;
        }
    }
    const std::string file = "templates/" + std::string(name) + ".json";
    // Reading a template may load others through the context, which leads back here. If "a" holds
    // "b" and "b" holds "a", the second request for "a" finds it in progress and ends the
    // recursion with an error.
    if (std::find(m_templatesInProgress.begin(), m_templatesInProgress.end(), name) !=
        m_templatesInProgress.end()) {
        return Error{file + ": the template contains itself"};
    }
    Result<std::string> text = m_files->ReadAllText(m_options.assetsDir / file);
    if (!text) {
        return Error{"no template " + Quoted(name) + " (" + Quoted(file) + ")"};
    }
    m_templatesInProgress.emplace_back(name);
    const SceneReadContext context{*m_registry, *m_resources,
                                   [this](std::string_view t) { return LoadTemplate(t); }};
    Result<std::unique_ptr<Node>> prototype = ReadTemplateFile(text.Value(), file, context);
    // Taken off before the result is checked, or a template that failed once would be reported as
    // containing itself from then on.
    m_templatesInProgress.pop_back();
    if (!prototype) {
        return Error{prototype.ErrorMessage()};
    }
    auto data = std::make_shared<TemplateData>(TemplateData{std::string(name), std::move(prototype).Value()});
    m_templates.push_back(Template{std::string(name), std::move(data)});
    return m_templates.back();
}

// No create hook runs here. The caller calls Settle afterwards, which leaves room for a step that
// needs the node in place but not yet started.
Node& Runtime::Adopt(NodeCopy copy, Node* parent) {
    for (const std::string& type : copy.skippedTypes) {
        m_log->Error("copy of " + Quoted(copy.root->GetName()) + ": component type " + Quoted(type) +
                     " is not registered and was left out");
    }
    return (parent != nullptr ? *parent : m_activeScene->GetRoot()).AdoptChild(std::move(copy.root));
}

void Runtime::Settle(Node& node) {
    SettleRequiredRefs(node, *m_log);
    node.DeliverCreate();
}

Node& Runtime::Attach(NodeCopy copy, Node* parent) {
    Node& node = Adopt(std::move(copy), parent);
    Settle(node);
    return node;
}

Result<Node*> Runtime::Instantiate(const Template& original, Node* parent) {
    if (!original) {
        return Error{"instantiate: the template is empty"};
    }
    // Named where it hangs, so that a template of plain nodes takes the object it is put under.
    Node& node = Adopt(CopyTree(*original.data->prototype, *m_registry), parent);
    std::string unnamed;
    for (const ObjectNameProblem& problem : NameObjects(node)) {
        // Appended piece by piece: GCC 12 at -O3 warns falsely (restrict) about literals added to strings
        // here.
        if (!unnamed.empty()) {
            unnamed += '\n';
        }
        unnamed.append("template ")
            .append(Quoted(original.name))
            .append(": node ")
            .append(Quoted(problem.component->GetNode().GetPath()))
            .append(": key ")
            .append(problem.component->TypeName())
            .append(".")
            .append(problem.key)
            .append(": ")
            .append(problem.what);
    }
    if (!unnamed.empty()) {
        // The messages are complete by now, since their node paths need the copy in its place.
        // Detaching gives up the copy before Settle, so none of its create hooks has run.
        node.Detach();
        return Error{unnamed};
    }
    Settle(node);
    return &node;
}

Node& Runtime::Instantiate(const Node& original, Node* parent) {
    return Attach(CopyTree(original, *m_registry), parent);
}

namespace {
// Walks parents before children: a node with children A and B, where A has a child A1, gives node,
// A, A1, B. An inactive or marked node cuts off its whole subtree unless includeInactive is set.
void CollectBelow(Node& node, bool includeInactive, std::vector<Component*>& out) {
    if (!includeInactive && (!node.IsActiveSelf() || node.IsMarkedForDestroy())) {
        return;
    }
    // The first component of each node is left out. Each node must have at least one, as
    // subspan(1) on an empty span is undefined.
    for (const auto& component : node.GetComponents().subspan(1)) {
        out.push_back(component.get());
    }
    for (std::size_t i = 0; i < node.GetChildCount(); ++i) {
        CollectBelow(node.GetChild(i), includeInactive, out);
    }
}
} // namespace

// Asked again right before each hook, because an earlier hook in the same pass may have disabled
// or destroyed the component.
bool Runtime::IsRunnable(const Component& c) const {
    // Nodes marked before the frame are not collected; the ancestor walk is only needed once a hook of
    // this frame has marked one.
    return !c.m_destroyed && c.IsActiveAndEnabled() &&
           (m_destroyQueue.empty() || !c.m_node->IsBeingDestroyed());
}

void Runtime::CollectComponents(bool includeInactive, std::vector<Component*>& out) {
    out.clear();
    CollectBelow(*m_persistentRoot, includeInactive, out);
    CollectBelow(m_activeScene->GetRoot(), includeInactive, out);
}

std::span<Node* const> Runtime::CollectCanvasRoots() {
    // Qualified, because the member function of the same name hides the free one.
    platform::CollectCanvasRoots(*m_persistentRoot, m_persistentCanvasRoots);
    platform::CollectCanvasRoots(m_activeScene->GetRoot(), m_sceneCanvasRoots);
    m_canvasRoots.clear();
    // The merge needs both lists sorted by sort order already, and takes the first list's node
    // among equals. Kept-alive orders 0, 10 and scene orders 0, 5 give kept-alive 0, scene 0,
    // scene 5, kept-alive 10.
    std::merge(m_persistentCanvasRoots.begin(), m_persistentCanvasRoots.end(), m_sceneCanvasRoots.begin(),
               m_sceneCanvasRoots.end(), std::back_inserter(m_canvasRoots), [](const Node* a, const Node* b) {
                   return a->GetComponent<Canvas>()->GetSortOrder() <
                          b->GetComponent<Canvas>()->GetSortOrder();
               });
    return m_canvasRoots;
}

void Runtime::ApplyScreenLayout() {
    for (Node* node : CollectCanvasRoots()) {
        node->GetComponent<Canvas>()->ApplyScreen(m_screenSize);
    }
}

void Runtime::DispatchPointerEvents() {
    // Must come first: it refills m_canvasRoots, which the next line passes on, and places the
    // canvases for this frame's screen size.
    ApplyScreenLayout();
    m_pointerEvents->Process(*m_input, m_canvasRoots);
}

// The assignment destroys the former back end, so references taken from GetAudio before it must
// not be used again.
void Runtime::SetAudioBackend(std::unique_ptr<AudioBackend> backend) {
    m_audio = std::move(backend);
}

// The order of the passes is what scripts rely on. m_inFrame holds back scene switches until the
// end, and the frame number and time advance first because the routine checks compare against
// them.
void Runtime::Step(float dt) {
    m_inFrame = true;
    ++m_frame;
    m_deltaTime = dt;
    m_time += static_cast<double>(dt);

    m_input->BeginFrame();
    DispatchPointerEvents();
    m_audio->Advance(dt);

    m_phase = Phase::Update;
    CollectComponents(false, m_frameComponents);
    for (Component* c : m_frameComponents) {
        // A component that is not runnable now keeps m_started false and gets its OnStart in a
        // later frame in which it is.
        if (c->m_created && !c->m_started && IsRunnable(*c)) {
            c->m_started = true;
            c->OnStart();
        }
    }
    // A load during frame 10 switches at that frame's end, and the new scene's OnStart hooks run
    // in frame 11. The strict comparison keeps the pictures through frame 10 and releases them in
    // 11, when those hooks have asked for theirs.
    if (m_prefetchFrame && *m_prefetchFrame < m_frame) {
        m_resources->ReleasePrefetched();
        m_prefetchFrame.reset();
    }
    // The same list serves the updates: what OnStart adds or activates has not started, so it waits for
    // the next frame either way.
    for (Component* c : m_frameComponents) {
        // Components started in the loop above pass this test too, so OnStart and the first
        // OnUpdate fall in the same frame.
        if (c->m_started && IsRunnable(*c)) {
            c->OnUpdate(dt);
        }
    }

    ResumeRoutines(Phase::Routines);
    m_phase = Phase::Idle;
    if (m_renderer != nullptr) {
        m_renderer->RenderFrame(*this);
    }
    ResumeRoutines(Phase::EndOfFrame);
    m_phase = Phase::Idle;

    DestroyMarked();
    m_inFrame = false;
    if (m_pendingScene != nullptr) {
        SwitchScene();
    }
}

void Runtime::RequestFramePixels() {
    if (m_renderer != nullptr) {
        m_renderer->RequestFrame();
    }
}

Result<RgbImage> Runtime::ReadFramePixels() {
    if (m_renderer == nullptr) {
        return Error{"nothing draws the screen"};
    }
    return m_renderer->ReadPixels();
}

// Only notifies: Step does not look at m_paused. The hooks also reach disabled components and
// inactive nodes, and run on every call, even when the value does not change.
void Runtime::SetPaused(bool paused) {
    m_paused = paused;
    CollectComponents(true, m_pauseComponents);
    for (Component* c : m_pauseComponents) {
        if (c->m_created && !c->m_destroyed && !c->m_inert) {
            c->OnPause(paused);
        }
    }
}

// Takes over the coroutine. An empty routine gives a handle with id 0, which tests false; real ids
// start at 1.
RoutineHandle Runtime::StartRoutine(Component& owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) {
        return {};
    }
    const std::uint64_t id = m_nextRoutineId++;
    m_routines.push_back({id, &owner, handle, m_frame, m_phase, false});
    ResumeRoutine(m_routines.size() - 1);
    // A body that called LoadScene between frames could not switch while it was running, so the
    // switch is tried again now that it has suspended.
    SwitchWhenIdle();
    return {id};
}

// Only marks the entry, since a routine may stop itself and a coroutine must be suspended when it
// is destroyed. The next sweep frees it; an unknown id does nothing.
void Runtime::StopRoutine(RoutineHandle handle) {
    for (RoutineEntry& entry : m_routines) {
        if (entry.id == handle.id) {
            entry.stopped = true;
        }
    }
}

bool Runtime::IsRoutineRunning(RoutineHandle handle) const {
    return std::any_of(m_routines.begin(), m_routines.end(), [&](const RoutineEntry& e) {
        return e.id == handle.id && !e.stopped && !e.owner->m_destroyed;
    });
}

void Runtime::ResumeRoutine(std::size_t index) {
    // Copied out, because a routine started by the body can make the vector move its entries
    // during resume().
    Routine::Handle handle = m_routines[index].handle;
    ++m_resumingRoutines;
    handle.resume();
    --m_resumingRoutines;
    // The body may have started routines, so the entry is looked up again.
    RoutineEntry& entry = m_routines[index];
    entry.suspendedFrame = m_frame;
    entry.suspendedIn = m_phase;
    if (handle.done()) {
        entry.stopped = true;
    } else if (handle.promise().wait == RoutineWait::Seconds) {
        // The wait counts from the runtime time at suspension: 0.5 seconds awaited at time 2.0
        // wakes at 2.5, which with steps of 0.25 is two frames later.
        handle.promise().wakeTime = m_time + handle.promise().seconds;
    }
}

bool Runtime::IsDue(const RoutineEntry& entry, Phase phase) const {
    const Routine::promise_type& promise = entry.handle.promise();
    // A routine that awaits the frame's end during the updates of frame 7 resumes at the end of
    // frame 7. If it awaits it again there, the second test holds it until the end of frame 8, or
    // it would count as due again at once.
    if (phase == Phase::EndOfFrame) {
        return promise.wait == RoutineWait::EndOfFrame &&
               !(entry.suspendedFrame == m_frame && entry.suspendedIn == Phase::EndOfFrame);
    }
    // Nothing resumes here in the frame it suspended in, so a routine started in OnUpdate, or a
    // wait of zero seconds, continues in the next frame at the earliest.
    if (entry.suspendedFrame >= m_frame) {
        return false;
    }
    return promise.wait == RoutineWait::NextFrame ||
           (promise.wait == RoutineWait::Seconds && m_time >= promise.wakeTime);
}

void Runtime::ResumeRoutines(Phase phase) {
    m_phase = phase;
    // Goes by index and reads the size each time, since bodies may add routines. Those are visited
    // in this pass as well, but IsDue holds them back because they have just suspended.
    for (std::size_t i = 0; i < m_routines.size(); ++i) {
        RoutineEntry& entry = m_routines[i];
        if (entry.owner->m_destroyed) {
            entry.stopped = true;
        }
        if (!entry.stopped && IsDue(entry, phase)) {
            ResumeRoutine(i);
        }
    }
    SweepRoutines();
}

// Destroying a frame runs the destructors of its locals, so no routine body may be running. The
// owners must still be in memory, as their m_destroyed flag is read here.
void Runtime::SweepRoutines() {
    std::erase_if(m_routines, [](RoutineEntry& entry) {
        if (entry.stopped || entry.owner->m_destroyed) {
            entry.handle.destroy();
            return true;
        }
        return false;
    });
}

void Runtime::ScheduleDestroy(Node& node) {
    m_destroyQueue.push_back(&node);
}

void Runtime::ScheduleComponentCleanup(Node& node) {
    m_cleanupQueue.push_back(&node);
}

// Goes by index because the queue can grow while the hooks run. The sweep stands between hooks and
// freeing: it needs the flags of owners that the last line may free.
void Runtime::DestroyMarked() {
    // Hooks first, for everything marked (hooks may mark more); nothing is freed until every hook ran.
    for (std::size_t i = 0; i < m_destroyQueue.size(); ++i) {
        m_destroyQueue[i]->DeliverDestroy();
    }
    SweepRoutines();
    Node::FreeDestroyed(m_destroyQueue, m_cleanupQueue);
}

} // namespace platform
