/*
 * Loads a table folder, walks the story, prints the report and, when asked, writes the story as a
 * graph that Graphviz renders. RunExplore drives the steps in that order. The graph is drawn from
 * two sources: the global tables give the nodes and their successors, and the walk's result tells
 * which nodes were reached, so the tables must still hold the explored story when WriteStoryDot
 * runs. The Show triples of a node decide both its colour and its dotted edges back.
 */
#include "tools/tables/Explore.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/Debug.h"
#include "game/tables/Table.h"
#include "game/tables/TagManager.h"
#include "tools/tables/ExitCode.h"
#include "game/story/StoryTriples.h"
#include "tools/tables/TableFolder.h"

namespace quorvel::tabletools {

using engine::Str;
using NodeType = TagManager::Table::Tag::NodeType;
using Parameter = TagManager::Table::Tag::Parameter;
using Command = TagManager::Table::Tag::Command;

namespace {

// The screen a node's triples show, if any: its parameter (Death, Dream, End).
std::optional<Parameter> ShownScreen(const ChatData& node) {
    // Triples are tried from 1 to 4 and the first Show of one of these three screens wins; a Show
    // of anything else is passed over.
    for (int n = 1; n <= 4; ++n) {
        const StoryTriple t = StoryTripleOf(node, n);
        if (t.Command != static_cast<std::int32_t>(Command::Show)) continue;
        for (Parameter screen : {Parameter::Death, Parameter::Dream, Parameter::End}) {
            if (t.Parameter == static_cast<std::int32_t>(screen)) return screen;
        }
    }
    return std::nullopt;
}

std::string_view FillOf(const ChatData& node) {
    // A shown screen goes before the node's kind: a Selection node that shows a Death gets
    // #e06666, not #6fa8dc.
    if (auto screen = ShownScreen(node)) {
        switch (*screen) {
            case Parameter::Death: return "#e06666";
            case Parameter::Dream: return "#8e7cc3";
            default: return "#f1c232";
        }
    }
    switch (node.NodeType) {
        case NodeType::Selection: return "#6fa8dc";
        case NodeType::Blank: return "#eeeeee";
        case NodeType::SystemMessage: return "#cccccc";
        case NodeType::Monologue: return "#b6d7a8";
        case NodeType::Image:
        case NodeType::Artifact:
        case NodeType::Action: return "#f9cb9c";
        default: return "#ffffff";
    }
}

// Writes argv[0..] through fork and exec, never a shell; the exit status, or -1.
int RunProgram(const std::vector<std::string>& arguments) {
    // The pointers borrow the strings' buffers, so the arguments must stay alive and unchanged
    // until the exec; execvp needs the closing null pointer to find the end.
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        execvp(argv[0], argv.data());
        // Reached only when execvp fails. _exit skips the cleanup of the copied process, which
        // could write the parent's buffered output a second time; RunExplore reads 127 as a
        // program that was not found.
        _exit(127);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        // A signal can interrupt the wait while the child still runs, so only other errors give
        // up.
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

void WriteStoryDot(const ExploreResult& result, std::ostream& out) {
    out << "digraph story {\n"
           "  rankdir=TB;\n"
           "  node [shape=box, style=\"rounded,filled\", fontname=\"Noto Sans\", fontsize=10];\n"
           "  edge [fontname=\"Noto Sans\", fontsize=9];\n";
    for (const ChatData& node : Table::ChatData) {
        const bool reached = result.Nodes.contains(node.Num);
        out << "  n" << node.Num << " [label=\"" << node.Num << "\\n"
            << EnumName(node.NodeType) << "\", fillcolor=\"" << (reached ? FillOf(node) : std::string_view("#f4f4f4"))
            << "\"";
        if (!reached) out << ", style=\"rounded,filled,dashed\", fontcolor=\"#999999\", color=\"#999999\"";
        out << "];\n";
    }
    auto edge = [&](std::int32_t from, std::int32_t to, std::string_view attributes) {
        // Successor 0 means that there is none. Without this test Graphviz would add a node n0 by
        // itself.
        if (to == 0) return;
        out << "  n" << from << " -> n" << to;
        if (!attributes.empty()) out << " [" << attributes << "]";
        out << ";\n";
    };
    for (const ChatData& node : Table::ChatData) {
        if (node.NodeType == NodeType::Selection) {
            edge(node.Num, node.Sel01_NextIndex_Suc, "label=\"1\"");
            // One solid edge is enough when both outcomes lead to the same node. Successors 12 and
            // 15 give a solid edge to 12 and a dashed one to 15; 12 and 12 give only the solid
            // one.
            if (node.Sel01_NextIndex_Fail != node.Sel01_NextIndex_Suc)
                edge(node.Num, node.Sel01_NextIndex_Fail, "label=\"1\", style=dashed");
            edge(node.Num, node.Sel02_NextIndex_Suc, "label=\"2\"");
            if (node.Sel02_NextIndex_Fail != node.Sel02_NextIndex_Suc)
                edge(node.Num, node.Sel02_NextIndex_Fail, "label=\"2\", style=dashed");
        } else {
            // Outside Selection nodes only the first pair of successors is drawn, without a label
            // since there is no answer to number.
            edge(node.Num, node.Sel01_NextIndex_Suc, "");
            if (node.Sel01_NextIndex_Fail != node.Sel01_NextIndex_Suc)
                edge(node.Num, node.Sel01_NextIndex_Fail, "style=dashed");
        }
        for (int n = 1; n <= 4; ++n) {
            const StoryTriple t = StoryTripleOf(node, n);
            if (t.Command != static_cast<std::int32_t>(Command::Show)) continue;
            const std::int32_t id = std::atoi(t.Value.c_str());
            // Stays 0, so that no edge is drawn, when the id has no record or the Show is of
            // another parameter.
            std::int32_t back = 0;
            if (t.Parameter == static_cast<std::int32_t>(Parameter::Death)) {
                if (const Death* d = Table::Death.Find(id)) back = d->ResetIndex;
            } else if (t.Parameter == static_cast<std::int32_t>(Parameter::Dream)) {
                if (const Dream* d = Table::Dream.Find(id)) back = d->ResetIndex;
            } else if (t.Parameter == static_cast<std::int32_t>(Parameter::End)) {
                // An ending has no record of its own to ask for a way back: every End leads to the
                // same start node.
                back = TagManager::Table::PR::Default_StartID;
            }
            edge(node.Num, back,
                 Str("style=dotted, color=\"#888888\", label=\"", EnumName(static_cast<Parameter>(t.Parameter)), " ",
                     id, "\""));
        }
    }
    out << "}\n";
}

int RunExplore(const std::string& dataDir, const std::string& dotFile, const std::string& svgFile, std::ostream& out,
               std::ostream& err, const ExploreOptions& options) {
    std::vector<std::string> errors;
    if (!LoadTableFolder(dataDir, errors)) {
        for (const std::string& e : errors) err << "quorvel-tables explore: " << e << "\n";
        return kExitFailed;
    }
    if (Table::ChatData.Empty()) {
        err << "quorvel-tables explore: " << dataDir << ": the story has no nodes\n";
        return kExitFailed;
    }
    engine::Debug::Capture quiet;
    const ExploreResult result = ExploreStory(options);
    WriteExploreReport(result, out);
    std::string dotPath = dotFile;
    // Graphviz reads its input from a file, so an SVG asked for alone goes through a temporary:
    // story.svg is made from story.svg.dot.
    if (dotPath.empty() && !svgFile.empty()) dotPath = svgFile + ".dot";
    if (!dotPath.empty()) {
        std::ofstream file(dotPath, std::ios::binary | std::ios::trunc);
        WriteStoryDot(result, file);
        // Closing flushes what is still buffered, so the test below catches a failed open, write
        // or flush alike.
        file.close();
        if (!file) {
            err << "quorvel-tables explore: cannot write " << dotPath << "\n";
            return kExitFailed;
        }
    }
    if (!svgFile.empty()) {
        const int status = RunProgram({"dot", "-Tsvg", "-o", svgFile, dotPath});
        // Only the temporary is removed, whether dot succeeded or not; a graph file the caller
        // named stays.
        if (dotFile.empty()) std::remove(dotPath.c_str());
        if (status != 0) {
            err << "quorvel-tables explore: Graphviz's dot did not render " << svgFile
                << (status == 127 ? " (is the graphviz package installed?)" : "") << "\n";
            return kExitFailed;
        }
    }
    // Tested last, so a truncated walk still leaves its report and graph behind before the command
    // fails.
    if (result.Truncated) {
        err << "quorvel-tables explore: " << TruncationText(result) << "; what it did not reach may still be reachable"
            << " (raise " << (result.StoppedBy == ExploreLimit::Memory ? "--max-memory" : "--max-states") << ")\n";
        return kExitFailed;
    }
    return kExitOk;
}

}  // namespace quorvel::tabletools
