#pragma once
// Commons: the countdown text shared by the gift timer and the online reward cards. The minutes always
// carry one leading "0" (600 s reads "010:00"), and a negative time gives a text such as "00:0-1"; the
// cards leave the countdown on the first frame below zero, so that text is seldom seen.
#include <string>

class Commons {
public:
    static std::string ChangeFloatToCoolDown(float temp);
};
