/*
 * Loads an event's persistent calls from JSON and runs them. Reading has two stages: the list is
 * filled at once, while method checks and object arguments wait as fix-ups in the LoadContext,
 * because they need objects that may not be resolved yet. Those fix-ups hold pointers into the
 * list and a reference to the context, so both must stay in place until they have run.
 * InvokePersistent later takes one finished call and hands it to TypeRegistry.
 */
#include "engine/ui/EventList.h"

namespace engine::detail {

Argument ToArgument(bool v) {
    return v;
}
Argument ToArgument(int v) {
    return v;
}
Argument ToArgument(float v) {
    return v;
}
Argument ToArgument(const std::string& v) {
    return v;
}

void ReadPersistentCalls(const nlohmann::json& j, std::vector<PersistentCall>& calls, LoadContext& ctx) {
    // Null leaves the calls already in the list untouched, as do the two shape errors below; an
    // empty array clears them.
    if (j.is_null()) return;
    const nlohmann::json* list = &j;
    if (j.is_object()) {
        if (!j.contains("calls")) return ctx.Error("expected \"calls\"");
        list = &j["calls"];
    }
    if (!list->is_array()) return ctx.Error("expected a list of calls");
    calls.clear();
    calls.reserve(list->size()); // fix-ups keep pointers into the list
    for (const auto& c : *list) {
        if (!c.is_object() || !c.contains("method") || !c["method"].is_string()) {
            ctx.Error("a call needs a \"method\"");
            continue;
        }
        PersistentCall& pc = calls.emplace_back();
        pc.method = c["method"].get<std::string>();
        if (c.contains("target")) {
            FieldCodec<Ref<Component>>::Read(c["target"], pc.target, ctx);
            // Once the target is resolved: the method must be one its type registered as callable.
            PersistentCall* call = &pc;
            // Copied now because the context may describe another field by the time the fix-up
            // runs; the error must name this one.
            std::string objectPath = ctx.objectPath, field = ctx.field;
            ctx.fixups.push_back([call, objectPath, field, &ctx] {
                Component* target = call->target.get();
                if (!target) return;
                const TypeInfo* info = TypeRegistry::Of(target);
                if (info && (info->FindMethod(call->method) || info->FindArgMethod(call->method) ||
                             info->FindRoutine(call->method)))
                    return;
                ctx.objectPath = objectPath;
                ctx.field = field;
                ctx.Error("no callable method '" + call->method + "' on " +
                          (info ? info->name : std::string("an unregistered type")));
            });
        }
        if (c.contains("argument")) {
            const auto& a = c["argument"];
            pc.hasArgument = true;
            // Integers are tested before numbers in general, which include them: 2 is stored as an
            // int, 2.5 as a float.
            if (a.is_boolean())
                pc.argument = a.get<bool>();
            else if (a.is_number_integer())
                pc.argument = static_cast<int>(a.get<long long>());
            else if (a.is_number())
                pc.argument = a.get<float>();
            else if (a.is_string())
                pc.argument = a.get<std::string>();
            else if (a.is_object() && a.contains("ref")) {
                // The argument stays empty until the fix-up finds the object; hasArgument is
                // already true, so an unresolved reference is not replaced by the event's value.
                auto* holder = &pc.argument;
                nlohmann::json copy = a;
                ctx.fixups.push_back([holder, copy, &ctx] {
                    if (GameObject* g = ResolveRefObject(copy, ctx)) {
                        if (copy.contains("component")) {
                            if (Component* comp =
                                    ResolveRefComponent(copy, ctx, [](Component*) { return true; }))
                                *holder = Ref<Object>(comp);
                        } else {
                            *holder = Ref<Object>(g);
                        }
                    }
                });
            } else {
                pc.hasArgument = false;
            }
        }
    }
}

void InvokePersistent(const PersistentCall& call, const Argument& eventValue) {
    if (!call.target.isSet()) {
        Log::WarningOnce("ui-event-no-target:" + call.method,
                         "Event call '" + call.method + "' has no target");
        return;
    }
    Component* c = call.target.get();
    if (!c) return; // target destroyed
    // With a stored 3 and an event value of 0.5, the method is passed 3; without a stored argument
    // it is passed 0.5.
    TypeRegistry::CallMethod(c, call.method, call.hasArgument ? call.argument : eventValue);
}

} // namespace engine::detail
