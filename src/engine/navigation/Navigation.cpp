/*
 * Owns the scene's Detour mesh and crowd and moves the registered agents with them. Bake builds
 * both, and without them Advance does nothing. Each Advance first makes room, then has Prepare
 * copy every agent's settings, place and goal into its crowd member, updates the crowd once, and
 * has Follow bring the results back to the objects. An agent's _crowdIndex ties it to its member,
 * with -1 for none, so whatever empties the crowd must reset it for all agents.
 */
#include "engine/navigation/Navigation.h"

#include <recastnavigation/DetourCrowd.h>

#include "engine/navigation/NavMeshAgent.h"

namespace flushpoint {

namespace {

constexpr int kSmallestCrowd = 64;

Vec3 ToVec3(const float* parts) { return {parts[0], parts[1], parts[2]}; }

}  // namespace

struct Navigation::Crowd {
    struct Spot {
        // Stays 0 when nothing was found, and the position then means nothing.
        dtPolyRef polygon = 0;
        Vec3 position{0};
    };

    // Declared before the agents so that it outlives them, since their query points to it.
    dtNavMesh mesh;
    dtCrowd agents;
    float agentRadius = 0;

    // Starting the crowd anew throws out its members and restores Detour's default avoidance, so
    // callers must reset every _crowdIndex and the tuning is applied again here.
    void Resize(int capacity) {
        agents.init(capacity, agentRadius, &mesh);
        dtObstacleAvoidanceParams avoidance = *agents.getObstacleAvoidanceParams(0);
        avoidance.velBias = 0.5f;
        avoidance.adaptiveDivs = 5;
        avoidance.adaptiveRings = 2;
        avoidance.adaptiveDepth = 2;
        agents.setObstacleAvoidanceParams(0, &avoidance);
    }

    Spot Nearest(Vec3 point, float reach) const {
        const Vec3 extents(reach);
        Spot spot;
        agents.getNavMeshQuery()->findNearestPoly(&point.x, &extents.x, agents.getFilter(0), &spot.polygon,
                                                  &spot.position.x);
        return spot;
    }

    /// Looks close by first, which is cheaper and nearly always enough.
    Spot Nearest(Vec3 point) const {
        // With an agent radius of 0.5 this reaches 2 units each way, then 50.
        const Spot near = Nearest(point, agentRadius * 4);
        return near.polygon ? near : Nearest(point, agentRadius * 100);
    }

    /// Detour considers only the first few dozen agents in range, which in a throng need not include the nearest.
    /// So the range draws in while it holds more neighbours than are wanted.
    float NeighbourRange(int index, float widest) {
        const dtCrowdAgent& member = *agents.getAgent(index);
        // Shrinks by a tenth while the neighbour list is full and otherwise grows by a tenth,
        // starting from the range of the step before.
        const float range =
            member.params.collisionQueryRange * (member.nneis == DT_CROWDAGENT_MAX_NEIGHBOURS ? 0.9f : 1.1f);
        // Not below 2.2 radii, so that agents of equal size still see each other when they touch
        // at 2. A radius of 0.5 with avoidance ranges from 1.1 to 4.
        return std::min(std::max(range, member.params.radius * 2.2f), widest);
    }
};

Navigation::Navigation() = default;

Navigation::~Navigation() = default;

void Navigation::Bake(const std::vector<Volume>& solids, const BakeSettings& settings) {
    // The old mesh goes first, so if baking throws there is no mesh and the agents stand still.
    Clear();
    const BakedMesh baked = BakeNavMesh(solids, settings);
    _crowd = std::make_unique<Crowd>();
    // The flag makes the mesh the owner of the baked data, which it frees when it is destroyed.
    _crowd->mesh.init(baked.data, baked.size, DT_TILE_FREE_DATA);
    // A radius of 0 would leave the searches without reach and Detour's grid without a cell size.
    _crowd->agentRadius = std::max(settings.agentRadius, settings.cell);
    _crowd->Resize(kSmallestCrowd);
}

void Navigation::Clear() {
    _crowd.reset();
    for (NavMeshAgent* agent : _agents) agent->_crowdIndex = -1;
}

std::optional<Vec3> Navigation::SamplePosition(Vec3 point, float maxDistance) const {
    if (!_crowd) return std::nullopt;
    const Crowd::Spot spot = _crowd->Nearest(point, maxDistance);
    // The search covers a box, whose corners lie about 1.7 times maxDistance away, so the true
    // distance is checked as well.
    if (!spot.polygon || Distance(spot.position, point) > maxDistance) return std::nullopt;
    return spot.position;
}

void Navigation::Add(NavMeshAgent& agent) { _agents.push_back(&agent); }

void Navigation::Remove(NavMeshAgent& agent) {
    std::erase(_agents, &agent);
    // An index of 0 or more implies that there is a crowd, because Clear drops the crowd and
    // resets the indices together.
    if (agent._crowdIndex >= 0) _crowd->agents.removeAgent(std::exchange(agent._crowdIndex, -1));
    agent._velocity = kZero;
}

void Navigation::Advance(float seconds) {
    if (!_crowd || _agents.empty() || seconds <= 0) return;
    // The spare places are for large agents, which take several agents' room in Detour's grid.
    if (std::ssize(_agents) * 2 > _crowd->agents.getAgentCount()) {
        // The first 64 places serve up to 32 agents; the 33rd brings a crowd of 132.
        _crowd->Resize(static_cast<int>(_agents.size()) * 4);
        // The members are gone, so Prepare adds each agent again and its path is planned anew.
        for (NavMeshAgent* agent : _agents) agent->_crowdIndex = -1;
    }
    for (NavMeshAgent* agent : _agents) Prepare(*agent);
    // All agents must be prepared by now, since each member steers by the others.
    _crowd->agents.update(seconds, nullptr);
    for (NavMeshAgent* agent : _agents) Follow(*agent, seconds);
}

void Navigation::Prepare(NavMeshAgent& agent) {
    const Vec3 position = agent.Position();
    const bool arrived = !agent._destination || Distance(position, *agent._destination) <= agent._stoppingDistance;
    dtCrowdAgentParams parameters{};
    parameters.radius = agent._radius;
    parameters.height = agent._height;
    parameters.maxAcceleration = agent._acceleration;
    // An agent that stands still stays in the crowd, so the others keep walking round it.
    parameters.maxSpeed = agent._stopped || arrived ? 0 : agent._speed;
    parameters.collisionQueryRange = agent._radius * (agent._avoids ? 8 : 4);
    if (agent._crowdIndex >= 0) {
        parameters.collisionQueryRange = _crowd->NeighbourRange(agent._crowdIndex, parameters.collisionQueryRange);
    }
    parameters.pathOptimizationRange = agent._radius * 30;
    if (parameters.maxSpeed > 0) {
        parameters.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS;
        if (agent._avoids) parameters.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    }

    const bool isNew = agent._crowdIndex < 0;
    // Advance has seen to it that there are at least twice as many places as agents.
    if (isNew) agent._crowdIndex = _crowd->agents.addAgent(&position.x, &parameters);
    dtCrowdAgent& member = *_crowd->agents.getEditableAgent(agent._crowdIndex);
    member.params = parameters;
    // A new member, or one whose object was moved by hand, is set down on the mesh afresh: its
    // path, walls and target belonged to the old place.
    if (isNew || !IsAt(position, agent._lastSeenAt)) {
        Crowd::Spot spot = _crowd->Nearest(position);
        // Detour cannot part two agents that stand on exactly the same spot.
        if (isNew) spot.position += Flat(agent.GetRandom().InCube()) * 1e-3f;
        member.corridor.reset(spot.polygon, &spot.position.x);
        member.boundary.reset();
        std::copy_n(&spot.position.x, 3, member.npos);
        // Without a polygon in reach the member is invalid, and Follow leaves the object where it
        // is.
        member.state = spot.polygon ? DT_CROWDAGENT_STATE_WALKING : DT_CROWDAGENT_STATE_INVALID;
        _crowd->agents.resetMoveTarget(agent._crowdIndex);
        // Makes Plan ask for a path again even though the goal is the same.
        agent._plannedFor.reset();
        agent._lastSeenAt = position;
    }
    if (agent._stopped) {
        // A top speed of 0 alone would let it brake gradually; this halts it at once.
        std::fill_n(member.vel, 3, 0.0f);
    } else if (agent._destination) {
        Plan(agent);
    }
}

// A new request throws away the search under way, so ask only when the goal has moved enough to matter from here.
void Navigation::Plan(NavMeshAgent& agent) {
    const Vec3 goal = *agent._destination;
    const unsigned char progress = _crowd->agents.getAgent(agent._crowdIndex)->targetState;
    if (agent._plannedFor && progress != DT_CROWDAGENT_TARGET_FAILED && progress != DT_CROWDAGENT_TARGET_NONE) {
        // A goal 10 units away may shift by 1.02 before a finished path is replaced, and by 5.02
        // while the search still runs.
        const float tolerance =
            Distance(agent._lastSeenAt, goal) * (progress == DT_CROWDAGENT_TARGET_VALID ? 0.1f : 0.5f);
        if (Distance(goal, *agent._plannedFor) <= tolerance + 0.02f) return;
    }
    const Crowd::Spot spot = _crowd->Nearest(goal);
    if (spot.polygon) _crowd->agents.requestMoveTarget(agent._crowdIndex, spot.polygon, &spot.position.x);
    // Keeps the goal as asked for, not the spot on the mesh, so that a goal off the mesh does not
    // look moved next time.
    agent._plannedFor = goal;
}

void Navigation::Follow(NavMeshAgent& agent, float seconds) {
    dtCrowdAgent& member = *_crowd->agents.getEditableAgent(agent._crowdIndex);
    if (member.state != DT_CROWDAGENT_STATE_WALKING) return;
    if (agent._stopped) {
        // Take back any push from its neighbours.
        if (!IsAt(Flat(ToVec3(member.npos)), Flat(agent._lastSeenAt)))
            std::copy_n(&agent._lastSeenAt.x, 3, member.npos);
        agent._velocity = kZero;
        return;
    }
    agent._velocity = ToVec3(member.vel);
    // Noted before the object is moved, so that the next Prepare does not take this step for a
    // move by hand.
    agent._lastSeenAt = ToVec3(member.npos);
    Object& object = agent.Self();
    if (object.Position() != agent._lastSeenAt) object.SetPosition(agent._lastSeenAt);
    // Below a speed of 0.1 the direction is too unsteady to face.
    if (agent._turnSpeed > 0 && SquaredLength(agent._velocity) > 0.01f) {
        // At 540 degrees a second, a step of a sixtieth of a second turns it by at most 9.
        object.SetRotation(RotateToward(object.Rotation(), YawRotation(agent._velocity), agent._turnSpeed * seconds));
    }
}

}  // namespace flushpoint
