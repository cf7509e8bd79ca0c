#pragma once
// Reads table files into the registry. It lives on the application root; callers
// queue files (all content tables, or one table by name) and wait until it is idle.
// One routine drains the queue, one file at a time, in queue order.

#include <cstdint>
#include <functional>
#include <queue>
#include <string>

#include "engine/core/Component.h"
#include "engine/io/FileBytes.h"
#include "game/tables/BinaryReader.h"

namespace quorvel {

// One queued file read: where the file is, and what reads its records.
struct ReadJobData {
    // Reads the records from the stream over the file's bytes.
    using Action = std::function<void(BinaryReader&, MemoryStream&, engine::FileBytes&)>;
    std::string tableDBPath;
    Action action;

    ReadJobData(std::string path, Action act) : tableDBPath(std::move(path)), action(std::move(act)) {}
};

class TableLoad : public engine::Component {
public:
    // Cache of DATA_PATH; empty until first use.
    static inline std::string _data_path;
    // The reading routine while it runs; empty when the loader is idle.
    engine::RoutineHandle working;
    // File reads waiting to be started.
    std::queue<ReadJobData> jobs;

    // The read-only data folder followed by "/".
    static const std::string& DATA_PATH();
    // Number of reads still queued (the one being read is not counted).
    std::int32_t JobCount() const { return static_cast<std::int32_t>(jobs.size()); }
    // True when no reading routine runs.
    bool isWorkingDone() const { return !working.IsRunning(); }

    // Queues the sixteen content tables in their order; never a text table.
    void DoTableLoad();
    // Queues the table with exactly this name; false, queuing nothing, when none has it.
    bool DoTableLoad(const std::string& TableName);

    // One load operation per table: each queues its file.
    void Achievements();
    void Characters();
    void ChatData();
    void Checkpoint();
    void Credit();
    void Death();
    void Dream();
    void End();
    void History();
    void Informations();
    void LobbyDialog();
    void Multilingual_CNS();
    void Multilingual_CNT();
    void Multilingual_Eng();
    void Multilingual_Esp();
    void Multilingual_Fre();
    void Multilingual_Ger();
    void Multilingual_Idn();
    void Multilingual_Jpn();
    void Multilingual_Kor();
    void Multilingual_PRT();
    void Multilingual_Rus();
    void Multilingual_Tha();
    void Notification();
    void PR();
    void Prologue();
    void Route();
    void SourceList();

private:
    template <class T>
    void Read();
    engine::Routine DoRead();
};

}  // namespace quorvel
