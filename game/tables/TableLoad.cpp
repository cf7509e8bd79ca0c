/*
 * Queues table files by record type and reads them one after another in a single coroutine. The
 * public operations all end in Read<T>, which adds a path and a parsing action to jobs and starts
 * DoRead unless it is already running. DoRead fetches each file, hands its bytes to the action,
 * and ends once the queue is still empty after a short wait. The operations therefore return
 * before their table is filled.
 */
#include "game/tables/TableLoad.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/io/DataSource.h"
#include "engine/io/StandardFolders.h"
#include "game/tables/ReadTableFile.h"
#include "game/tables/Table.h"

namespace quorvel {

using engine::Debug;
using engine::Str;

namespace {

// Seconds between two looks at a pending request. One that is done at the first look costs no
// wait; one that takes 0.25 s is picked up after about 0.3 s.
constexpr double kPollInterval = 0.1;
// Seconds the routine stays alive after draining the queue, so that tables asked for shortly
// afterwards join the same run.
constexpr double kLinger = 1.0;

using LoadOperation = void (TableLoad::*)();

struct NamedOperation {
    std::string_view Name;
    LoadOperation Operation;
};

// The size is fixed by hand: an entry too many does not compile, but one too few leaves a last
// entry with a null Operation.
constexpr std::array<NamedOperation, 28> kOperations{{
    {"Achievements", &TableLoad::Achievements},
    {"Characters", &TableLoad::Characters},
    {"ChatData", &TableLoad::ChatData},
    {"Checkpoint", &TableLoad::Checkpoint},
    {"Credit", &TableLoad::Credit},
    {"Death", &TableLoad::Death},
    {"Dream", &TableLoad::Dream},
    {"End", &TableLoad::End},
    {"History", &TableLoad::History},
    {"Informations", &TableLoad::Informations},
    {"LobbyDialog", &TableLoad::LobbyDialog},
    {"Multilingual_CNS", &TableLoad::Multilingual_CNS},
    {"Multilingual_CNT", &TableLoad::Multilingual_CNT},
    {"Multilingual_Eng", &TableLoad::Multilingual_Eng},
    {"Multilingual_Esp", &TableLoad::Multilingual_Esp},
    {"Multilingual_Fre", &TableLoad::Multilingual_Fre},
    {"Multilingual_Ger", &TableLoad::Multilingual_Ger},
    {"Multilingual_Idn", &TableLoad::Multilingual_Idn},
    {"Multilingual_Jpn", &TableLoad::Multilingual_Jpn},
    {"Multilingual_Kor", &TableLoad::Multilingual_Kor},
    {"Multilingual_PRT", &TableLoad::Multilingual_PRT},
    {"Multilingual_Rus", &TableLoad::Multilingual_Rus},
    {"Multilingual_Tha", &TableLoad::Multilingual_Tha},
    {"Notification", &TableLoad::Notification},
    {"PR", &TableLoad::PR},
    {"Prologue", &TableLoad::Prologue},
    {"Route", &TableLoad::Route},
    {"SourceList", &TableLoad::SourceList},
}};

}  // namespace

// The folder is asked for on the first call only. The added slash keeps the cached path from being
// empty, so a later change of the data folder is not seen.
const std::string& TableLoad::DATA_PATH() {
    if (_data_path.empty()) _data_path = engine::DataFolder::Location() + "/";
    return _data_path;
}

// Asking twice for the same table queues two jobs, as the queue is not searched for duplicates.
template <class T>
void TableLoad::Read() {
    std::string_view fileName = T::TypeName;
    // For Route and a data folder "data" this gives "data/Route.bytes".
    std::string path = Str(DATA_PATH(), fileName, ".bytes");
    Debug::LogWarning(fileName);
    // The lambda captures nothing and carries T in its code, so jobs for different record types
    // fit in one queue.
    jobs.emplace(std::move(path),
                 [](BinaryReader& b, MemoryStream& s, engine::FileBytes& file) { ReadTableFile<T>(b, s, &file); });
    // The job is queued before this point because a routine that found the queue empty at its
    // start would end at once.
    if (!working.IsRunning()) working = StartRoutine(DoRead());
}

engine::Routine TableLoad::DoRead() {
    for (;;) {
        // Reached at the start and again after each linger; only a queue that is empty here ends
        // the run. The handle is reset because Read tests it to decide whether to start a new
        // routine.
        if (jobs.empty()) {
            working = {};
            Debug::Log("Load Complete");
            co_return;
        }
        while (!jobs.empty()) {
            // Moved out before the pop, so the job lives in the coroutine's frame while Read adds
            // others to the queue during the waits.
            ReadJobData job = std::move(jobs.front());
            jobs.pop();
            auto request = GetEngine().Data().Get(job.tableDBPath);
            while (!request->IsDone()) co_await engine::WaitForSeconds{kPollInterval};
            Debug::LogWarning(job.tableDBPath);
            // Mapped by the file source where it could be: parsed straight from the
            // page cache, without a copy, and held only around the record being read.
            engine::FileBytes bytes;
            // A failed request does not stop the run: bytes stays as it was made, without a file,
            // and the action is still called on it.
            if (!request->Error().empty()) {
                Debug::LogWarning(Str("File does not exist : ", request->Location(), ", ", request->Error()));
            } else {
                bytes = request->TakeFile();
            }
            // Declared after bytes, so the stream and the reader are destroyed before the memory
            // they read from.
            MemoryStream stream(bytes.Data(), bytes.Size());
            BinaryReader reader(stream);
            // A plain call without a co_await: the whole table is parsed in one go before the
            // routine can suspend again.
            job.action(reader, stream, bytes);
            request.reset();
        }
        // A Read during this wait sees a running routine and only queues its job, which is then
        // taken up when the wait is over.
        co_await engine::WaitForSeconds{kLinger};
    }
}

// Leaves out the Multilingual_ tables, which are queued by name or by their own operations.
void TableLoad::DoTableLoad() {
    Achievements();
    Characters();
    ChatData();
    Checkpoint();
    Credit();
    Death();
    Dream();
    End();
    History();
    Informations();
    LobbyDialog();
    Notification();
    PR();
    Prologue();
    Route();
    SourceList();
}

// The name must match exactly, including case. True means that the table was queued, not that its
// file exists or was read.
bool TableLoad::DoTableLoad(const std::string& TableName) {
    for (const NamedOperation& op : kOperations) {
        if (op.Name == TableName) {
            (this->*op.Operation)();
            return true;
        }
    }
    return false;
}

// The operations hide the record types of the same name inside the class, hence the quorvel:: in
// each template argument.
void TableLoad::Achievements() { Read<quorvel::Achievements>(); }
void TableLoad::Characters() { Read<quorvel::Characters>(); }
void TableLoad::ChatData() { Read<quorvel::ChatData>(); }
void TableLoad::Checkpoint() { Read<quorvel::Checkpoint>(); }
void TableLoad::Credit() { Read<quorvel::Credit>(); }
void TableLoad::Death() { Read<quorvel::Death>(); }
void TableLoad::Dream() { Read<quorvel::Dream>(); }
void TableLoad::End() { Read<quorvel::End>(); }
void TableLoad::History() { Read<quorvel::History>(); }
void TableLoad::Informations() { Read<quorvel::Informations>(); }
void TableLoad::LobbyDialog() { Read<quorvel::LobbyDialog>(); }
void TableLoad::Multilingual_CNS() { Read<quorvel::Multilingual_CNS>(); }
void TableLoad::Multilingual_CNT() { Read<quorvel::Multilingual_CNT>(); }
void TableLoad::Multilingual_Eng() { Read<quorvel::Multilingual_Eng>(); }
void TableLoad::Multilingual_Esp() { Read<quorvel::Multilingual_Esp>(); }
void TableLoad::Multilingual_Fre() { Read<quorvel::Multilingual_Fre>(); }
void TableLoad::Multilingual_Ger() { Read<quorvel::Multilingual_Ger>(); }
void TableLoad::Multilingual_Idn() { Read<quorvel::Multilingual_Idn>(); }
void TableLoad::Multilingual_Jpn() { Read<quorvel::Multilingual_Jpn>(); }
void TableLoad::Multilingual_Kor() { Read<quorvel::Multilingual_Kor>(); }
void TableLoad::Multilingual_PRT() { Read<quorvel::Multilingual_PRT>(); }
void TableLoad::Multilingual_Rus() { Read<quorvel::Multilingual_Rus>(); }
void TableLoad::Multilingual_Tha() { Read<quorvel::Multilingual_Tha>(); }
void TableLoad::Notification() { Read<quorvel::Notification>(); }
void TableLoad::PR() { Read<quorvel::PR>(); }
void TableLoad::Prologue() { Read<quorvel::Prologue>(); }
void TableLoad::Route() { Read<quorvel::Route>(); }
void TableLoad::SourceList() { Read<quorvel::SourceList>(); }

}  // namespace quorvel
