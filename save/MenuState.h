// Menu states of the command scene, kept in the t file. DiplomacyRow3 to
// DiplomacyRow6 are the screens of the diplomacy menu's rows 3 to 6, which have
// no click handler.
#pragma once

#include <cstdint>

namespace MenuState {
constexpr int32_t Main = 0, Policy = 1, Diplomacy = 2, Personnel = 3, Info = 4, System = 6,
                  PhaseDone = 7, TerritoryExpansionList = 8, AgricultureList = 9, CommerceList = 10,
                  IndustryList = 11, PatrolList = 12, ExtensionList = 13, ResearchList = 14,
                  ProductionList = 15, AllianceRequestList = 17, ReinforcementRequestList = 18,
                  BreakAdviceList = 19, DiplomacyRow3 = 20, DiplomacyRow4 = 21, DiplomacyRow5 = 22,
                  DiplomacyRow6 = 23, Hire = 24, Dismiss = 27, Train = 28, Transfer = 30,
                  Sortie = 31, Retreat = 32, Appoint = 33, AppointGovernor = 34,
                  AppointAdviser = 35, CharacterInfo = 36, CountryInfo = 37, LoadList = 40,
                  SaveList = 41, Settings = 42;

// The states a loaded t file may hold: every state but DiplomacyRow3 to DiplomacyRow6.
// clang-format off
constexpr int32_t kLoadable[] = {
    Main, Policy, Diplomacy, Personnel, Info, System, PhaseDone,
    TerritoryExpansionList, AgricultureList, CommerceList, IndustryList, PatrolList,
    ExtensionList, ResearchList, ProductionList, AllianceRequestList,
    ReinforcementRequestList, BreakAdviceList, Hire, Dismiss, Train, Transfer, Sortie,
    Retreat, Appoint, AppointGovernor, AppointAdviser, CharacterInfo, CountryInfo,
    LoadList, SaveList, Settings};
// clang-format on
}  // namespace MenuState
