#pragma once

#include <string>
#include <vector>

#include "engine/content/Type.h"
#include "quillet/verification/Asset.h"
#include "quillet/verification/VerifyResult.h"

namespace Quillet::Verification {

/// The settings of a verification run, read from a map like any other content record.
class VerifyProfile : public AssetOf<AssetType::Data> {
public:
    /// A check class with its stored settings.
    struct SerializedChecks {
        static void Describe(flushpoint::Type<SerializedChecks>& type) {
            type.Field("typeName", &SerializedChecks::typeName);
            type.Field("jsonData", &SerializedChecks::jsonData);
        }

        std::string typeName;
        std::string jsonData;
    };

    using AssetOf::AssetOf;

    static void Describe(flushpoint::Type<VerifyProfile>& type) {
        type.Field("m_SendToAPIEndpoint", &VerifyProfile::m_SendToAPIEndpoint);
        type.Field("m_Caption", &VerifyProfile::m_Caption);
        type.Field("m_SerializedChecks", &VerifyProfile::m_SerializedChecks);
        type.Field("m_LogLocation", &VerifyProfile::m_LogLocation);
        type.Field("m_RunOnBuild", &VerifyProfile::m_RunOnBuild);
        type.Field("m_FailBuildOnError", &VerifyProfile::m_FailBuildOnError);
        type.Field("m_ScanType", &VerifyProfile::m_ScanType);
    }

    const std::string& apiEndpoint() const { return m_SendToAPIEndpoint; }
    const std::string& caption() const { return m_Caption; }
    const std::vector<SerializedChecks>& serializedChecks() const { return m_SerializedChecks; }
    const std::string& logLocation() const { return m_LogLocation; }
    bool autoCheckBuild() const { return m_RunOnBuild; }
    bool autoFailBuild() const { return m_FailBuildOnError; }
    CheckType checkType() const { return m_ScanType; }

private:
    std::string m_SendToAPIEndpoint;
    std::string m_Caption = "New Verify Profile";
    std::vector<SerializedChecks> m_SerializedChecks;
    std::string m_LogLocation = "./verificationLog.txt";
    bool m_RunOnBuild = false;
    bool m_FailBuildOnError = false;
    CheckType m_ScanType = CheckType::CurrentScene;
};

}  // namespace Quillet::Verification
