#pragma once
// The scrambled form in which the game host stores user names and passwords.
#include <random>
#include <string>

namespace corvane {

class GameStore;

// The 36 characters that are scrambled; every other character passes unchanged.
inline constexpr char kPlainSet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
inline constexpr char kSubstitutionA[] = "luk0y59vxt7b623rwmhqenpz4fjsoci8gda1";
inline constexpr char kSubstitutionB[] = "sxe7ngl6bd05fqt3zayomk824hjpcir9w1uv";

std::string DecodeUserName(const std::string& stored);  // 15 stored -> 12 plain characters
std::string DecodePassword(const std::string& stored);  // 10 stored -> 5 plain characters
std::string EncodeUserName(const std::string& plain);   // 12 plain -> 15 stored characters
std::string EncodePassword(const std::string& plain);   // 5 plain -> 10 stored characters
char RandomFillerLetter();
// The same with fillers drawn from the given generator (the sample host writes reproducible files).
std::string EncodeUserName(const std::string& plain, std::mt19937& fillers);
std::string EncodePassword(const std::string& plain, std::mt19937& fillers);

// True when p is not 0 and power p's decoded user name is not blank.
bool IsPlayerPower(const GameStore& store, int p);

}  // namespace corvane
