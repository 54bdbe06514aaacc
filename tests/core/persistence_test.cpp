/*
 * Follows a saved record from the persister component down to its JSON file. GamePersisters finds
 * the persisters at or below its node and initialises, starts and saves them; each persister loads
 * or creates its record through the serializer, which works on files in one data folder. The tests
 * of that chain share a runtime and a call journal, while the serializer tests need just a
 * temporary folder and a log. Two rules recur: content that could not be used is kept aside or
 * left untouched, not overwritten, and a record the file already holds is not written again.
 */
#include "core/game_persisters.hpp"
#include "core/json_data_serializer.hpp"
#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/core/quoted.hpp"
#include "platform/io/files.hpp"
#include "platform/io/json_record.hpp"
#include "platform/scene/runtime.hpp"
#include "testing/denied_reads.hpp"
#include "testing/test_runtime.hpp"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace Vantor::Serialization {
namespace {

struct Sticker {
    std::string name;
    platform::Vector2 pos;
    void VisitFields(platform::FieldVisitor& v) {
        platform::Field(v, "name", name);
        platform::Field(v, "pos", pos);
    }
    // Compares floats exactly, which works here because values such as 1.5 and -2 have exact
    // binary forms and survive the trip through text.
    friend bool operator==(const Sticker&, const Sticker&) = default;
};

// The scalar defaults are all different from zero or empty, so a test can tell a member that kept
// its default from one that was merely cleared.
struct Progress {
    int m_level = 3;
    std::string m_player = "kit";
    bool m_sound = true;
    float m_volume = 0.5f;
    std::vector<int> m_done;
    std::vector<Sticker> m_stickers;
    // The names given here are the keys in the file. The JSON literals in the tests below repeat
    // them, so renaming one means changing those as well.
    void VisitFields(platform::FieldVisitor& v) {
        platform::Field(v, "m_level", m_level);
        platform::Field(v, "m_player", m_player);
        platform::Field(v, "m_sound", m_sound);
        platform::Field(v, "m_volume", m_volume);
        platform::Field(v, "m_done", m_done);
        platform::Field(v, "m_stickers", m_stickers);
    }
    friend bool operator==(const Progress&, const Progress&) = default;
};

constexpr const char* kFile = "progress.txt";
// Handed to LoadOrCreate and logged when there is no file yet. The tests use it to tell a first
// run from a later one.
constexpr const char* kMissingLine = "progress doesnt exist, create new";

// Points at the journal of the running PersistenceTest and is null otherwise. OtherPersister
// writes through it unchecked, so that class needs the fixture.
std::vector<std::string>* g_order = nullptr;

class ProgressPersister final : public platform::Component, public IPersister<Progress> {
public:
    std::string_view TypeName() const override { return "ProgressPersister"; }
    // A refused write is what some cases check; the serializer logs it.
    void Save(IDataSerializer& serializer) override { static_cast<void>(serializer.Save(m_data, kFile)); }
    // Resets the record in memory; the file keeps its content until the next Save.
    void Reset(IDataSerializer&) override { m_data = {}; }
    void Init(IDataSerializer& serializer) override {
        // When no file exists this also writes the defaults, so the file is there after Init
        // without any Save.
        m_data = LoadOrCreate<Progress>(serializer, kFile, GetRuntime()->GetLog(), kMissingLine);
        Note("Init");
    }
    void StartPersister(GamePersisters&) override { Note("Start"); }

    Progress m_data;

private:
    void Note(const char* what) {
        if (g_order != nullptr) {
            g_order->push_back(GetNode().GetName() + " " + what);
        }
    }
};

// A second persister type, present on a node below the system's node.
class OtherPersister final : public platform::Component, public IPersister<Sticker> {
public:
    std::string_view TypeName() const override { return "OtherPersister"; }
    void Save(IDataSerializer&) override {}
    void Reset(IDataSerializer&) override {}
    void Init(IDataSerializer&) override { g_order->push_back(GetNode().GetName() + " Init"); }
    void StartPersister(GamePersisters&) override { g_order->push_back(GetNode().GetName() + " Start"); }
};

class PersistenceTest : public ::testing::Test {
protected:
    PersistenceTest() { g_order = &order; }
    // Runs before the members are destroyed, so the journal pointer is already null while the
    // runtime and then the vector go away.
    ~PersistenceTest() override { g_order = nullptr; }

    // The system node with a ProgressPersister on it, initialised as the engine would.
    GamePersisters& MakeSystem(testsupport::TestRuntime& rt) {
        platform::Node& node = rt->CreateNode("Persisters");
        GamePersisters& system = node.AddComponent<GamePersisters>();
        node.AddComponent<ProgressPersister>();
        // Called last, because this is where the persisters already present get their Init and
        // load their records.
        system.InitSystem();
        return system;
    }
    std::filesystem::path SavePath(testsupport::TestRuntime& rt) const { return rt.DataDir() / kFile; }
    std::vector<std::filesystem::path> Files(testsupport::TestRuntime& rt) const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(rt.DataDir())) {
            found.push_back(entry.path().filename());
        }
        // Directory iteration has no fixed order. Sorted, "progress.txt" comes before
        // "progress.txt.unreadable-...", as the shorter name is a prefix of the longer, and a test
        // relies on finding the second at index 1.
        std::ranges::sort(found);
        return found;
    }

    // Declared before the runtime and so destroyed after it.
    std::vector<std::string> order;
    testsupport::TestRuntime runtime{testsupport::FixturePath("core")};
};

TEST_F(PersistenceTest, FirstRunWritesTheDefaultsAtOnce) {
    GamePersisters& system = MakeSystem(runtime);
    ProgressPersister* persister = system.GetPersister<ProgressPersister>();
    ASSERT_NE(persister, nullptr);
    EXPECT_EQ(persister->m_data, Progress{});
    EXPECT_TRUE(runtime->GetLog().Contains(kMissingLine));
    Progress defaults;
    // SaveAll has not been called, so this content can only come from Init.
    EXPECT_EQ(runtime->GetFiles().ReadAllText(SavePath(runtime)).Value(), platform::ToJson(defaults).Value());
    EXPECT_FALSE(runtime->GetLog().HasErrors());
}

TEST_F(PersistenceTest, SavedRecordsComeBackFieldByFieldInTheNextRun) {
    // Every member gets a value other than its default, so one that is not saved or not loaded
    // shows up in the final comparison. The quotes in the player name need escaping, and the list
    // is deliberately neither sorted nor free of zero.
    Progress changed;
    changed.m_level = 12;
    changed.m_player = "Ada \"the painter\"";
    changed.m_sound = false;
    changed.m_volume = 0.25f;
    changed.m_done = {4, 0, 7};
    changed.m_stickers = {{"cat", {1.5f, -2.0f}}, {"dog", {0.0f, 3.0f}}};
    {
        GamePersisters& system = MakeSystem(runtime);
        system.GetPersister<ProgressPersister>()->m_data = changed;
        system.SaveAll();
        const std::string first = runtime->GetFiles().ReadAllText(SavePath(runtime)).Value();
        system.SaveAll();
        // Saving the same data twice must leave the same text, and that text is a single line.
        EXPECT_EQ(runtime->GetFiles().ReadAllText(SavePath(runtime)).Value(), first);
        EXPECT_EQ(first.find('\n'), std::string::npos);
    }
    // The first run rightly logged that the file was missing. Without clearing, the last check
    // would find that old entry.
    runtime->GetLog().Clear();
    // A second system in the same runtime stands for the next run: its persister starts from
    // defaults and shares only the data folder with the first.
    platform::Node& next = runtime->CreateNode("NextRun");
    GamePersisters& reloaded = next.AddComponent<GamePersisters>();
    next.AddComponent<ProgressPersister>();
    reloaded.InitSystem();
    EXPECT_EQ(reloaded.GetPersister<ProgressPersister>()->m_data, changed);
    EXPECT_FALSE(runtime->GetLog().Contains(kMissingLine));
}

TEST_F(PersistenceTest, AbsentMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    // One known key and one unknown: m_done becomes {2}, m_future is ignored, and the other
    // members keep values such as m_level 3. Neither difference counts as an error.
    ASSERT_TRUE(runtime->GetFiles().WriteAllText(SavePath(runtime), R"({"m_done":[2],"m_future":{"x":1}})"));
    GamePersisters& system = MakeSystem(runtime);
    Progress expected;
    expected.m_done = {2};
    EXPECT_EQ(system.GetPersister<ProgressPersister>()->m_data, expected);
    EXPECT_FALSE(runtime->GetLog().HasErrors());
}

struct UnreadableCase {
    const char* name;
    const char* content;
};

// PersistenceTest is a plain fixture without a parameter, so the parameter is mixed in through the
// interface.
class UnreadableFileTest : public PersistenceTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableFileTest, IsKeptAsideLoggedAndReplacedByDefaults) {
    const std::string content = GetParam().content;
    // Must be in place before MakeSystem, which already reads the file.
    ASSERT_TRUE(runtime->GetFiles().WriteAllText(SavePath(runtime), content));
    GamePersisters& system = MakeSystem(runtime);

    EXPECT_EQ(system.GetPersister<ProgressPersister>()->m_data, Progress{});
    Progress defaults;
    // The defaults are written under the usual name right away, so the next run finds a readable
    // file.
    EXPECT_EQ(runtime->GetFiles().ReadAllText(SavePath(runtime)).Value(), platform::ToJson(defaults).Value());

    const std::vector<std::filesystem::path> files = Files(runtime);
    // Exactly the new file and the one kept aside: no temporary file may remain.
    ASSERT_EQ(files.size(), 2u);
    const std::string aside = files[1].string();
    EXPECT_TRUE(aside.starts_with(std::string(kFile) + ".unreadable-")) << aside;
    // The copy aside holds the original text unchanged, so the data could still be recovered by
    // hand.
    EXPECT_EQ(runtime->GetFiles().ReadAllText(runtime.DataDir() / aside).Value(), content);

    const auto& entries = runtime->GetLog().Entries();
    const auto error = std::ranges::find_if(
        entries, [](const platform::LogEntry& e) { return e.level == platform::LogLevel::Error; });
    ASSERT_NE(error, entries.end());
    // Paths as messages show them: a long temporary folder is cut in the middle.
    EXPECT_NE(error->text.find(platform::Quoted(SavePath(runtime).string())), std::string::npos)
        << error->text;
    EXPECT_NE(error->text.find(platform::Quoted((runtime.DataDir() / aside).string())), std::string::npos)
        << error->text;
}

// The first two contents are not JSON at all; the other three parse but do not match the record.
// One bad element rejects the whole record: for [1, "x"] the test expects an empty m_done, not
// {1}.
INSTANTIATE_TEST_SUITE_P(Files, UnreadableFileTest,
                         ::testing::Values(UnreadableCase{"Truncated", R"({"m_level": 4, "m_pla)"},
                                           UnreadableCase{"Empty", ""},
                                           UnreadableCase{"NotAnObject", "[1, 2, 3]"},
                                           UnreadableCase{"WrongMemberType", R"({"m_level": "four"})"},
                                           UnreadableCase{"WrongListElement", R"({"m_done": [1, "x"]})"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(PersistenceTest, AnUnreadableFileThatCannotBeKeptAsideIsNeverWrittenOver) {
    ASSERT_TRUE(runtime->GetFiles().WriteAllText(SavePath(runtime), "not a record"));
    // Folders stand in the way of every name the file could be kept under during this test.
    const std::time_t now = std::time(nullptr);
    // The name aside ends in a UTC time in whole seconds, so one folder is made for each second
    // from one before now to 29 after. MakeSystem has to run within that span for the names to be
    // blocked.
    for (std::time_t t = now - 1; t < now + 30; ++t) {
        std::tm utc{};
        gmtime_r(&t, &utc);
        // The stamp takes 15 characters, eight for the date, a dash and six for the time, plus the
        // terminating null.
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
        // The inner folder keeps each of these from being empty, so a rename cannot simply replace
        // it.
        std::filesystem::create_directories(SavePath(runtime).string() + ".unreadable-" + stamp + "/full");
    }
    GamePersisters& system = MakeSystem(runtime);
    EXPECT_EQ(system.GetPersister<ProgressPersister>()->m_data, Progress{});
    // The persister holds usable defaults in memory, yet its save must be refused, as it would
    // destroy the only copy of the old content.
    system.SaveAll();
    EXPECT_EQ(runtime->GetFiles().ReadAllText(SavePath(runtime)).Value(), "not a record");
    EXPECT_TRUE(runtime->GetLog().Contains("could not be kept aside"));
}

TEST_F(PersistenceTest, PersistersAreFoundBelowTheSystemInHierarchyOrder) {
    platform::Node& node = runtime->CreateNode("Persisters");
    GamePersisters& system = node.AddComponent<GamePersisters>();
    platform::Node& hidden = node.CreateChild("Hidden");
    hidden.AddComponent<OtherPersister>();
    // Being inactive does not exclude a persister: it is still found, initialised and started.
    hidden.SetActive(false);
    node.CreateChild("Progress").AddComponent<ProgressPersister>();
    system.InitSystem();

    // All persisters get Init before the first gets Start, in the order of the children, so in
    // Start one may rely on the records of the others.
    EXPECT_EQ(order,
              (std::vector<std::string>{"Hidden Init", "Progress Init", "Hidden Start", "Progress Start"}));
    EXPECT_EQ(system.GetPersister<OtherPersister>(), hidden.GetComponent<OtherPersister>());
    // Lookup works by interface as well as by concrete class; a record type that nobody persists
    // gives null.
    EXPECT_EQ(system.GetPersister<IPersister<Progress>>(),
              node.Find("Progress")->GetComponent<ProgressPersister>());
    EXPECT_EQ(system.GetPersister<IPersister<int>>(), nullptr);
}

TEST(JsonDataSerializerTest, MissingFilesAreNoRecordAndNoError) {
    testsupport::TempDir dir;
    platform::Files files(dir.Path());
    platform::Log log;
    JsonDataSerializer serializer(files, log);

    EXPECT_FALSE(serializer.Exists("absent.txt"));
    EXPECT_FALSE(serializer.Load<Progress>("absent.txt").has_value());
    // Deleting what is not there succeeds, since the wanted state already holds.
    EXPECT_TRUE(serializer.Delete("absent.txt"));
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
    EXPECT_TRUE(log.Entries().empty());

    Progress record;
    // Differs from the default of 3, so a Load that returned a fresh record would fail the
    // comparison below.
    record.m_level = 1;
    ASSERT_TRUE(serializer.Save(record, "kept.txt"));
    EXPECT_TRUE(serializer.Exists("kept.txt"));
    EXPECT_EQ(serializer.Load<Progress>("kept.txt"), record);
    EXPECT_TRUE(serializer.Delete("kept.txt"));
    EXPECT_FALSE(serializer.Exists("kept.txt"));
}

TEST(JsonDataSerializerTest, AValueThatCannotBeWrittenFailsTheSaveAndKeepsTheFile) {
    testsupport::TempDir dir;
    platform::Files files(dir.Path());
    platform::Log log;
    JsonDataSerializer serializer(files, log);
    Progress record;
    ASSERT_TRUE(serializer.Save(record, "kept.txt"));
    const std::string before = files.ReadAllText("kept.txt").Value();

    // JSON has no notation for infinity, so the record cannot be turned into text and the save has
    // to fail before the file is touched.
    record.m_volume = std::numeric_limits<float>::infinity();
    const auto saved = serializer.Save(record, "kept.txt");
    ASSERT_FALSE(saved.Ok());
    // The message names the member at fault, and the failure is both returned to the caller and
    // logged.
    EXPECT_EQ(saved.ErrorMessage(), "m_volume: not a finite number");
    EXPECT_TRUE(log.Contains("Could not write save file"));
    EXPECT_EQ(files.ReadAllText("kept.txt").Value(), before);
}

// Only a file that was read and does not parse is damaged; one that cannot be opened may be intact.
TEST(JsonDataSerializerTest, AFileThatCannotBeReadStaysAsItWasAndIsNeverWrittenOver) {
    testsupport::TempDir dir;
    const std::string content = R"({"m_level": 4})";
    dir.Write("kept.txt", content);
    // Makes reading this one file fail although its content is intact, which sets this case apart
    // from a damaged file.
    testsupport::DeniedReads denied({"kept.txt"});
    platform::Files files(dir.Path(), denied);
    platform::Log log;
    JsonDataSerializer serializer(files, log);

    EXPECT_FALSE(serializer.Load<Progress>("kept.txt").has_value());
    EXPECT_TRUE(log.Contains("Permission denied"));
    Progress record;
    // The failed Load is remembered: as the content was not seen, saving over it is refused.
    EXPECT_FALSE(serializer.Save(record, "kept.txt").Ok());
    // The file is not moved aside either, and the refused save leaves no temporary file behind.
    EXPECT_EQ(testsupport::FilesIn(dir.Path()), std::vector<std::filesystem::path>{dir.Path() / "kept.txt"});
    // Reads with a plain stream, because reads through files are denied for this name.
    std::ifstream in(dir.Path() / "kept.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), content);
}

// Counts the files written, each renamed into place once after its syncs (milliseconds on real storage).
class CountedWrites final : public platform::FileSystemCalls {
public:
    int Rename(const char* from, const char* to) override {
        // Counts the attempt and then passes it on, so the file really does reach its place.
        ++writes;
        return FileSystemCalls::Rename(from, to);
    }
    int writes = 0;
};

struct UnchangedSaveCase {
    const char* name;
    // What happens between the record reaching the file and the next save of the same record.
    void (*between)(JsonDataSerializer& serializer, testsupport::TempDir& dir);
    // Number of renames expected from the final save alone.
    int writes;
};

class UnchangedSaveTest : public ::testing::TestWithParam<UnchangedSaveCase> {};

TEST_P(UnchangedSaveTest, WritesOnlyWhatTheFileDoesNotHold) {
    testsupport::TempDir dir;
    CountedWrites calls;
    platform::Files files(dir.Path(), calls);
    platform::Log log;
    Progress record;
    record.m_level = 9;
    {
        // This serializer is gone before the next one is made, so the second knows the file only
        // through its own Load.
        JsonDataSerializer earlierRun(files, log);
        ASSERT_TRUE(earlierRun.Save(record, "kept.txt"));
    }
    JsonDataSerializer serializer(files, log);
    ASSERT_EQ(serializer.Load<Progress>("kept.txt"), record);
    GetParam().between(serializer, dir);
    // Drops the writes made so far, including those of the step in between, so that only the next
    // save is counted.
    calls.writes = 0;

    ASSERT_TRUE(serializer.Save(record, "kept.txt"));
    EXPECT_EQ(calls.writes, GetParam().writes);
    EXPECT_EQ(serializer.Load<Progress>("kept.txt"), record);
    EXPECT_FALSE(log.HasErrors());
}

INSTANTIATE_TEST_SUITE_P(
    Saves, UnchangedSaveTest,
    ::testing::Values(UnchangedSaveCase{"AsRead", [](JsonDataSerializer&, testsupport::TempDir&) {}, 0},
                      UnchangedSaveCase{"AsLastWritten",
                                        [](JsonDataSerializer& serializer, testsupport::TempDir&) {
                                            // Writes level 3 and then level 9 again. What the
                                            // serializer remembers must follow its last write: a
                                            // memory stuck at level 3 would cause a needless third
                                            // write.
                                            Progress other;
                                            ASSERT_TRUE(serializer.Save(other, "kept.txt"));
                                            Progress again;
                                            again.m_level = 9;
                                            ASSERT_TRUE(serializer.Save(again, "kept.txt"));
                                        },
                                        0},
                      UnchangedSaveCase{"DeletedSinceRead",
                                        [](JsonDataSerializer& serializer, testsupport::TempDir&) {
                                            ASSERT_TRUE(serializer.Delete("kept.txt"));
                                        },
                                        1},
                      UnchangedSaveCase{"RemovedBehindItsBack",
                                        [](JsonDataSerializer&, testsupport::TempDir& dir) {
                                            // The serializer is not told of this removal, so its
                                            // memory of the content is not enough: it has to
                                            // notice that the file is gone.
                                            std::filesystem::remove(dir.Path() / "kept.txt");
                                        },
                                        1},
                      UnchangedSaveCase{"ReadWithMembersNotDeclared",
                                        [](JsonDataSerializer& serializer, testsupport::TempDir& dir) {
                                            // The record read back equals the one saved later, but
                                            // the text on disk still has m_future. What counts is
                                            // the text, so one write follows.
                                            dir.Write("kept.txt", R"({"m_level":9,"m_future":1})");
                                            ASSERT_TRUE(serializer.Load<Progress>("kept.txt").has_value());
                                        },
                                        1}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(JsonDataSerializerTest, AChangedRecordIsWrittenAfterAnUnchangedSave) {
    testsupport::TempDir dir;
    CountedWrites calls;
    platform::Files files(dir.Path(), calls);
    platform::Log log;
    JsonDataSerializer serializer(files, log);
    Progress record;
    ASSERT_TRUE(serializer.Save(record, "kept.txt"));
    ASSERT_TRUE(serializer.Save(record, "kept.txt"));
    record.m_done = {1};
    ASSERT_TRUE(serializer.Save(record, "kept.txt"));
    // Three saves, two writes: the first creates the file, the second finds the same content and
    // the third brings the changed m_done.
    EXPECT_EQ(calls.writes, 2);
    EXPECT_EQ(files.ReadAllText("kept.txt").Value(), platform::ToJson(record).Value());
}

} // namespace
} // namespace Vantor::Serialization
