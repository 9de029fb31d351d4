#pragma once
// The journeys between the sites of a base (table TRAJETSITE): the travel
// time in minutes from one site to another, one record per ordered pair of
// distinct sites; the journey from B to A is a record of its own. The table
// has no default record; a journey goes with either of its sites.
//
// The unit also keeps the hour sequences of the day of each base (the label
// of each hour, shown on the screen, printed), a block of its parameters.

#include <cstdint>
#include <functional>
#include <string>

#include "model/UniteTable.h"

namespace zem {

class TFluxFichier;

struct TTrajetSite {
  std::int32_t Position;
  std::uint32_t Ident;
  std::uint32_t SiteA;
  std::uint32_t SiteB;
  std::uint32_t DureeTrajet;  // minutes; 0: no travel time
};

namespace WinTrajetSite {

inline constexpr std::uint8_t CodeTable = 0x2F;
inline constexpr std::uint32_t TailleFichier = 16;
// Index 3: (SiteA, SiteB), unique; index 4: (SiteB, SiteA).
inline constexpr std::uint32_t IndexSites = 3, IndexSitesInverses = 4;
// Setter (command code 0x802F0200).
inline constexpr std::uint8_t ChampDureeTrajet = 0x00;
inline constexpr int DecrireSiteA = 3, DecrireSiteB = 4, DecrireDureeTrajet = 5;

// The common pattern: DeclarerTableTrajetSite, DefinirIndexTrajetSite,
// CreerTrajetsSitesParDefaut (nothing, under its command),
// AllerAuTrajetSiteDePosition, LireTrajetSite (a journey whose site is not
// known is refused), EcrireTrajetSite, FusionnerTrajetsSites (durations
// rounded to the places of the receiving base), VerifierTableTrajetSite,
// InsererTrajetSiteCourant, SupprimerTrajetSiteCourant (never refused),
// DecrireTrajetSiteCourant, LireTrajetsSitesAncienFormat...
ZEM_ROUTINES_TABLE(TTrajetSite, TrajetSite, TrajetsSites, AuTrajetSite, DeTrajetsSites, Courant,
                   TrajetsSites);
ZEM_CHAMP_TABLE(SiteA, TrajetSite, Courant);
ZEM_CHAMP_TABLE(SiteB, TrajetSite, Courant);
ZEM_CHAMP_TABLE(DureeTrajet, TrajetSite, Courant);
ZEM_REFERENCE_TABLE(SiteA, SiteA, TrajetSite, TrajetsSites, Courant);
ZEM_REFERENCE_TABLE(SiteB, SiteB, TrajetSite, TrajetsSites, Courant);

// The duration of the current journey, of a journey (position kept); no rounding.
bool ModifierDureeTrajetSiteCourant(std::uint32_t minutes);
bool ModifierDureeTrajetSite(std::uint32_t numero, std::uint32_t minutes);
// The journey of an ordered pair made current.
bool AllerAuTrajetSite(std::uint32_t siteA, std::uint32_t siteB);
// The table has no default record: true only for a number that is not a record.
bool EstTrajetSiteParDefaut(std::uint32_t numero);
// A new journey, current when made; false when a site is not a record, the
// two sites are one, or the pair exists.
bool CreerTrajetSite(std::uint32_t siteA, std::uint32_t siteB, std::uint32_t minutes);
// Both journeys between the current site and every other site; every
// missing ordered pair (0 minutes; existing pairs keep their durations).
void CreerTrajetsDuSiteCourant();
void CreerTousLesTrajetsSites();
// Every journey from the site (by arrival site), then every journey to it
// (by departure site), each made current; the action may delete it.
bool ParcourirTrajetsDuSite(std::uint32_t site, const std::function<bool()>& action);
bool ParcourirTrajetsDuSiteCourant(const std::function<bool()>& action);
// The duration as the user shows durations; empty when not a record.
std::string TexteDureeTrajetSiteCourant();
std::string TexteDureeTrajetSite(std::uint32_t numero);
// A merged duration rounded to the places of a base of `placesParHeure`
// places an hour: 0 stays 0, at least one place, whole places below.
std::uint32_t ArrondirDureeAuxPlaces(std::uint32_t minutes, std::int32_t placesParHeure);

// The hour sequences of the current base: allocated (zeros, one per hour of
// the day), freed, given their defaults ("1", "2"..., shown and printed), and
// read from an old-format file (from version 8.0; earlier files keep the
// defaults).
void AllouerSequences();
void LibererSequences();
void InitialiserSequences();
void LireSequencesAncienFormat(TFluxFichier& flux);

void Initialiser();
void Finaliser();

}  // namespace WinTrajetSite
}  // namespace zem
