/*
 * Checks that writeFileAtomically() leaves whole files behind when two processes write at once,
 * and that it clears away temporary files of processes that no longer run. Both tests use fork()
 * to get a real second process id.
 */
#include "Loom/AtomicFile.h"
#include "Loom/Exception.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(AtomicFileTest, TwoProgramsMayWriteOneFileAtTheSameTime) {
    const TempFolder folder;
    // Failure is returned as a value, because the child process can report it to the test just
    // through its exit status.
    const auto writeOften = [&](char letter) noexcept {
        try {
            for (int round = 0; round < 50; ++round)
                Loom::writeFileAtomically(folder.path() / "file", std::string(4096, letter));
            return true;
        } catch (const std::exception&) {
            return false;
        }
    };

    const pid_t other = fork();
    // _exit() runs no destructors, so the child does not delete the folder that the parent still
    // uses.
    if (other == 0)
        _exit(writeOften('a') ? EXIT_SUCCESS : EXIT_FAILURE);
    EXPECT_TRUE(writeOften('b'));
    int status = -1;
    waitpid(other, &status, 0);
    EXPECT_EQ(status, 0);

    const std::string contents = folder.read("file");
    // Either writer may come last, but the file must hold 4096 times the same letter. A mixture or
    // a shorter file fails.
    EXPECT_EQ(contents, std::string(4096, contents.at(0)));
}

TEST(AtomicFileTest, AWriteRemovesWhatDeadWritersLeftInItsFolderAlsoWhenItFails) {
    // The child ends at once and is waited for, which yields the id of a process that is no longer
    // running. The stale file carries that id in its name.
    const pid_t dead = fork();
    if (dead == 0)
        _exit(EXIT_SUCCESS);
    waitpid(dead, nullptr, 0);
    const TempFolder folder;
    const std::string stale = "quests.bin." + std::to_string(dead) + ".tmp";
    folder.write(stale, "half");
    // A directory stands where the file should go, so the write must fail. The stale file has to
    // disappear nevertheless.
    std::filesystem::create_directory(folder.path() / "taken");

    EXPECT_THROW(Loom::writeFileAtomically(folder.path() / "taken", "whole"), Loom::Exception);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / stale));
}

} // namespace
