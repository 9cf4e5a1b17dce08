/*
 * Holds the single ProgramState, built on the first call.
 */
#include "state/program_state.h"

ProgramState& programState() {
    static ProgramState state;
    return state;
}
