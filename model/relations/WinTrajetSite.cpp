/*
 * Describes the table of travel times between ordered pairs of sites, with the routines that find,
 * create, walk and show them, and manages the hour sequences of the current base. Description sets
 * the fields, file layouts, indexes and checks, and Unite holds the one table built from it, whose
 * current-record buffer the routines share. The unique index on both sites lets the bulk creators
 * try each pair without looking for it first. The hour sequences are vectors reached through
 * WinPreference: AllouerSequences must give them their size before InitialiserSequences can fill
 * them.
 */
#include "model/relations/WinTrajetSite.h"

#include <utility>
#include <vector>

#include "framework/Exceptions.h"
#include "framework/Format.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "framework/Version.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinSite.h"
#include "store/FluxFichier.h"
#include "store/NetBase.h"

namespace zem::WinTrajetSite {

namespace {

using T = TTrajetSite;

const Traduction::TTexte Textes[] = {
    {"WinTrajetSiteFinSequences", "Le fichier s'arrête au milieu des séquences horaires."},
};

TDescriptionTable Description() {
  TDescripteur<T> t("TRAJETSITE", CodeTable, "TrajetSite", "TrajetSite", "le trajetSite");
  t.Modificateur(ChampDureeTrajet, &T::DureeTrajet);
  // A journey goes with either of its sites; there is no default to fall back on.
  t.Reference(&T::SiteA, "NumeroSiteA", "SITE",
              {.Suppression = TSuppression::Supprimer, .ChampsDescription = {WinSite::DecrireNom}});
  t.Reference(&T::SiteB, "NumeroSiteB", "SITE",
              {.Suppression = TSuppression::Supprimer, .ChampsDescription = {WinSite::DecrireNom}});
  // Four fields of 4 bytes make the 16 bytes of TailleFichier; Position has no place in the file.
  t.Disposition(TailleFichier)
      .Champ(&T::Ident, 0)
      .Champ(&T::SiteA, 4)
      .Champ(&T::SiteB, 8)
      .Champ(&T::DureeTrajet, 12);
  // Old-format files before version 10: the sites by their places in the
  // file's section of sites; a site without its record leaves the journey out.
  t.DispositionAncienFormat(12, AvantVersion(10))
      .Correspondance(&T::SiteA, 0, TCopieAbsente::Refuser)
      .Correspondance(&T::SiteB, 4, TCopieAbsente::Refuser)
      .Champ(&T::DureeTrajet, 8);
  // Uniqueness applies to the ordered pair: (3, 7) and (7, 3) can both exist, a second (3, 7)
  // cannot.
  t.Index(IndexSites, true)
      .Segment(&T::SiteA, Comparai::ComparaisonCardinaux)
      .Segment(&T::SiteB, Comparai::ComparaisonCardinaux);
  // Serves the walk over the journeys that arrive at a site, which the first index cannot group
  // since it sorts by departure.
  t.Index(IndexSitesInverses, false)
      .Segment(&T::SiteB, Comparai::ComparaisonCardinaux)
      .Segment(&T::SiteA, Comparai::ComparaisonCardinaux);
  t.Decrire(DecrireSiteA, "SiteA", &T::SiteA)
      .Decrire(DecrireSiteB, "SiteB", &T::SiteB)
      .Decrire(DecrireDureeTrajet, "DureeTrajet", &T::DureeTrajet, TGenreAffichage::Entier);
  // The checks name a journey by its record number.
  t.D.ChampsIdentification = {0};
  // The lambda gives the condition a sound record meets, so a journey from a site to itself is
  // what the check reports or corrects.
  t.D.VerifierAutres = [](bool corriger, bool signaler) {
    return Unite().VerifierRegle(
        "NumeroSiteA et NumeroSiteB identiques pour le trajetSite ", {0},
        [] { return Unite().Tampon()->SiteA != Unite().Tampon()->SiteB; }, {}, corriger, signaler);
  };
  // A pair given twice by an old file reads as the first.
  t.D.DoublonAncienVersExistant = true;
  // The grid that counts is that of the receiving base, so its places per hour are used and not
  // those of the current base.
  t.D.ConvertirPourFusion = [](void* a, const TContexteFusion& contexte) {
    T& trajet = *static_cast<T*>(a);
    trajet.DureeTrajet = ArrondirDureeAuxPlaces(
        trajet.DureeTrajet, WinPreference::InfosBase(contexte.BaseCible).PlacesParHeure);
  };
  return std::move(t).Description();
}

}  // namespace

// The table is built from its description on the first call; later calls share the same object.
TTableDe<TTrajetSite>& Unite() {
  static TTableDe<TTrajetSite> unite(Description());
  return unite;
}

// The search key is written into the shared buffer, so whatever record was there is overwritten
// even when the pair is not found.
bool AllerAuTrajetSite(std::uint32_t siteA, std::uint32_t siteB) {
  T* t = Unite().Tampon();
  if (!t) return false;
  Unite().Initialiser(t);
  t->SiteA = siteA;
  t->SiteB = siteB;
  return Unite().ChercherExact(IndexSites);
}

bool ModifierDureeTrajetSiteCourant(std::uint32_t minutes) {
  return Unite().Modifier(ChampDureeTrajet, minutes);
}

bool ModifierDureeTrajetSite(std::uint32_t numero, std::uint32_t minutes) {
  return Unite().Modifier(numero, ChampDureeTrajet, minutes);
}

bool EstTrajetSiteParDefaut(std::uint32_t numero) { return !ExisteTrajetSite(numero); }

// Equal or unknown sites are refused here; an existing pair is refused by the unique index when
// the record is inserted.
bool CreerTrajetSite(std::uint32_t siteA, std::uint32_t siteB, std::uint32_t minutes) {
  if (siteA == siteB || !WinSite::ExisteSite(siteA) || !WinSite::ExisteSite(siteB)) return false;
  return Unite().Creer([&](void* a) {
    T& t = *static_cast<T*>(a);
    t.SiteA = siteA;
    t.SiteB = siteB;
    t.DureeTrajet = minutes;
  });
}

namespace {

// The record numbers of the sites: those of deleted sites may be given again
// to later ones, so the numbers above the count of sites are sites too.
std::vector<std::uint32_t> NumerosDesSites() {
  // The numbers are gathered before anything is created, so callers loop over a fixed list and not
  // inside a walk of the sites.
  std::vector<std::uint32_t> sites;
  WinSite::ParcourirSites(0, [&] {
    sites.push_back(WinSite::Unite().NumeroCourant());
    return false;
  });
  return sites;
}

}  // namespace

void CreerTrajetsDuSiteCourant() {
  // The number is taken before the walk over the sites, so the loop does not depend on which site
  // that walk leaves current.
  const std::uint32_t s = WinSite::Unite().NumeroCourant();
  if (s == 0) return;
  for (std::uint32_t i : NumerosDesSites()) {
    if (i == s) continue;
    CreerTrajetSite(s, i, 0);
    CreerTrajetSite(i, s, 0);
  }
}

// With sites 1, 2 and 5 this tries six pairs: 1-2, 1-5, 2-1, 2-5, 5-1 and 5-2. Pairs that exist
// are refused and keep their duration.
void CreerTousLesTrajetsSites() {
  const std::vector<std::uint32_t> sites = NumerosDesSites();
  for (std::uint32_t i : sites)
    for (std::uint32_t j : sites)
      if (i != j) CreerTrajetSite(i, j, 0);
}

// The second walk starts only if the first answers false. As CreerTrajetSite refuses equal sites,
// a journey made by it is met in one of the two walks, not both.
bool ParcourirTrajetsDuSite(std::uint32_t site, const std::function<bool()>& action) {
  return Unite().Parcourir(IndexSites, action,
                           [site] { return Unite().Tampon()->SiteA == site; }) ||
         Unite().Parcourir(IndexSitesInverses, action,
                           [site] { return Unite().Tampon()->SiteB == site; });
}

bool ParcourirTrajetsDuSiteCourant(const std::function<bool()>& action) {
  return ParcourirTrajetsDuSite(WinSite::Unite().NumeroCourant(), action);
}

std::string TexteDureeTrajetSiteCourant() {
  if (Unite().NumeroCourant() == 0) return std::string();
  return TCustomTime::DureeEnChaine(static_cast<std::int32_t>(Unite().Tampon()->DureeTrajet), false,
                                    !Times::Reglages().SaisieEnMinutes);
}

std::string TexteDureeTrajetSite(std::uint32_t numero) {
  return UniteTable::SurLArticle(Unite(), numero, &TexteDureeTrajetSiteCourant);
}

// The length of a place is a whole number of minutes: with 4 places an hour it is 15, so 50
// becomes 45, 10 becomes 15 and 0 stays 0. Above 60 places an hour the division gives 0, and the
// duration is returned unchanged rather than divided by it.
std::uint32_t ArrondirDureeAuxPlaces(std::uint32_t minutes, std::int32_t placesParHeure) {
  if (minutes == 0 || placesParHeure <= 0) return minutes;
  const auto m = static_cast<std::uint32_t>(60 / placesParHeure);
  if (m == 0) return minutes;
  if (minutes < m) return m;
  return minutes / m * m;
}

// ---- Hour sequences

void AllouerSequences() {
  // A zero or negative number of hours gives an empty list. Assigning replaces the former
  // sequences, labels included.
  const std::int32_t heures = WinPreference::InfosBaseCourante().HeuresParJour;
  WinPreference::SequencesHoraires(NetBase::BaseCourante)
      .assign(heures > 0 ? static_cast<std::size_t>(heures) : 0, TSequenceHoraire{});
}

void LibererSequences() {
  // Swapping with an empty vector gives the memory back, which clearing the list would not do.
  std::vector<TSequenceHoraire>().swap(WinPreference::SequencesHoraires(NetBase::BaseCourante));
}

// Fills the sequences already allocated, and does nothing when the list is empty. Labels count
// from 1, so index 0 reads "1".
void InitialiserSequences() {
  std::vector<TSequenceHoraire>& sequences =
      WinPreference::SequencesHoraires(NetBase::BaseCourante);
  for (std::size_t i = 0; i < sequences.size(); ++i) {
    sequences[i] = TSequenceHoraire{};
    sequences[i].Libelle = IntToStr(static_cast<std::int64_t>(i + 1));
    sequences[i].AfficheEcran = 1;
    sequences[i].AfficheImpression = 1;
  }
}

void LireSequencesAncienFormat(TFluxFichier& flux) {
  // Leaving before the allocation keeps the present sequences and consumes nothing from the
  // stream.
  if (Version::EstAnterieure(Version::VersionBase, 8, 0, 0, 0, 2)) return;
  // One sequence for each hour of the day of the file's grid, whatever the
  // base read before left.
  AllouerSequences();
  std::vector<TSequenceHoraire>& sequences =
      WinPreference::SequencesHoraires(NetBase::BaseCourante);
  for (TSequenceHoraire& s : sequences) {
    std::uint8_t f[sizeof(TSequenceHoraire)];
    // A short read stops everything: sequences already read keep their values and the following
    // ones stay zeroed.
    if (!flux.Lire(f, sizeof f))
      throw EReadZemError(Traduction::Traduire("WinTrajetSiteFinSequences"));
    s = TSequenceHoraire{};
    // The first byte is the length of the label and the next three its characters, so a larger
    // length is cut to 3 to stay clear of the two flags at bytes 4 and 5. Bytes 2, '1', '0' give
    // "10".
    s.Libelle =
        std::string_view(reinterpret_cast<const char*>(f + 1), std::min<std::size_t>(f[0], 3));
    s.AfficheEcran = f[4];
    s.AfficheImpression = f[5];
  }
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  Unite().Reinitialiser();
}

void Finaliser() { Unite().LibererStocks(); }

}  // namespace zem::WinTrajetSite
