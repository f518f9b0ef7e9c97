#pragma once
#include <string>

namespace quorvel {

// Addresses the game hands to the system's browser or store application. Some
// come from a downloaded list, so only plain web addresses and the store link
// forms are ever opened.
class ExternalLinks {
public:
    // "http://" or "https://" with a host, no blanks or control characters.
    static bool isWebAddress(const std::string& url);
    // A web address or a store link ("itms-apps://", "market://", "amzn://").
    static bool isOpenable(const std::string& url);
    // Opens an openable address through the platform's URL opener; refuses the rest.
    static bool open(const std::string& url);
    // The video site's embed address of a walkthrough video; "" for a malformed identifier.
    static std::string videoPage(const std::string& videoId);
};

}  // namespace quorvel
