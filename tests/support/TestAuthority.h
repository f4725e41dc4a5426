#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

/// A certificate authority made afresh by a test, and a server certificate it signed for this
/// machine (127.0.0.1, ::1 and "localhost"), all in PEM text. Nothing is read from or trusted
/// on the system; writeAuthority() puts the authority's certificate in a file for a client to
/// trust.
class TestAuthority {
public:
    /// `serverNames` are the server certificate's subject alternative names.
    explicit TestAuthority(const std::string& serverNames = "IP:127.0.0.1,IP:::1,DNS:localhost");

    const std::string& authorityPem() const { return m_authorityPem; }
    const std::string& serverCertificatePem() const { return m_serverCertificatePem; }
    const std::string& serverKeyPem() const { return m_serverKeyPem; }
    void writeAuthority(const std::filesystem::path& file) const;

private:
    std::string m_authorityPem;
    std::string m_serverCertificatePem;
    std::string m_serverKeyPem;
};

} // namespace testsupport
