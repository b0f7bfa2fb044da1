#pragma once

#include "DispatchTable.h"
#include "TaskContext.h"

// Runs the generator the dispatch table names, with one shared context.
class TaskGeneratorSet : public TaskGenerators {
public:
    explicit TaskGeneratorSet(TaskContext context) : context_(context) {}
    void Generate(GeneratorId id) override;

private:
    TaskContext context_;
};
