#include "ui/courses/WinEdite.h"

#include <algorithm>
#include <string>

#include "framework/Domaine.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinRessource.h"
#include "features/services/WinServiceRepartitionCours.h"
#include "ui/controls/noyau/VclDialogue.h"
#include "ui/courses/WinAffCours.h"

namespace zem::WinEdite {

namespace {

namespace C = WinCours;
namespace RCR = WinRelationCoursRessource;
using Traduction::Traduire;
using Traduction::TraduireFormat;

const Traduction::TTexte TextesWinEdite[] = {
    {"WinEditeAjoutImpossible", "Ajout impossible"},
    {"WinEditeRetraitImpossible", "Retrait impossible"},
    {"WinEditeCoEnseignementMaxprofs",
     "Un cours en co-enseignement ne peut pas avoir plus de %d professeurs."},
    {"WinEditeCoEnseignementMinprofs",
     "Un cours en co-enseignement doit avoir au moins %d professeurs."},
    {"WinEditeImpossibleSupprimerUniqueRessource",
     "Impossible de supprimer l'unique ressource du cours."},
    {"WinEditeImpossibleSupprimerUniqueRessourceSurPeriode",
     "Impossible de supprimer l'unique ressource du cours sur la période %s."},
};

void Informer(const std::string& titre, const std::string& texte) {
  VclDialogue::AfficherMessage(true, texte, titre, gmInformation, BoutonsDeValeur(1u << mdbOk));
}

std::uint32_t NombreProfesseurs(const TypeDomaineHebdomadaire& w) {
  return RCR::NombreRessourcesDeGenreCoursCourant(RCR::Professeur, w);
}

bool Unique(std::uint8_t genre, std::uint32_t numero, const TypeDomaineHebdomadaire& w) {
  const std::uint32_t cours = C::Unite().NumeroCourant();
  if (!RCR::RessourceDansCours(genre, numero, cours, w, false, true)) return false;
  const std::uint32_t n = RCR::NombreRessourcesCoursCourant(true, w) -
                          RCR::NombreRessourcesDeGenreCoursCourant(RCR::Groupe, w);
  if (genre == RCR::Groupe) return n <= WinRelationGroupeComposante::NombreDeComposantesDuGroupe(numero);
  return n < 2;
}

}  // namespace

bool EstRessourceUniqueSurPeriode(std::uint8_t genre, std::uint32_t numero,
                                  const TypeDomaineHebdomadaire& w, std::uint32_t& periode) {
  periode = 0;
  if (C::Unite().NumeroCourant() == 0) return false;
  const std::uint32_t cours = C::Unite().NumeroCourant();
  if (!RCR::RessourceDansCours(genre, numero, cours, w, false, true)) return false;
  if (Unique(genre, numero, w)) {
    if (w == WinDomaine::AnneeComplete) {
      periode = WinPeriode::NumeroPeriodeAnneeComplete();
    } else {
      const std::uint32_t calendrier = C::Unite().Tampon()->Calendrier;
      TGardePosition garde(WinPeriode::Unite());
      if (WinPeriode::AllerALaPeriodeDeSemaine(calendrier, TMethodesDomaine::PremiereSemaine(w)))
        periode = WinPeriode::Unite().NumeroCourant();
    }
    return true;
  }
  const std::uint32_t calendrier = C::Unite().Tampon()->Calendrier;
  if (w == WinDomaine::AnneeComplete || calendrier == 0) return false;
  bool trouve = false;
  WinRelationAlternancePeriodeCalendrier::ParcourirPeriodesDuCalendrier(
      calendrier,
      [&] {
        const std::uint32_t p = WinPeriode::Unite().NumeroCourant();
        if (p == WinPeriode::NumeroPeriodeAnneeComplete()) return false;
        C::AllerAuCours(cours);
        if (!Unique(genre, numero, WinPeriode::DomaineDeLaPeriode(p))) return false;
        periode = p;
        trouve = true;
        return true;
      },
      false, true);
  C::AllerAuCours(cours);
  return trouve;
}

bool ChangerRessourceCoursCourant(std::uint32_t nouvelle) {
  const std::uint32_t cours = C::Unite().NumeroCourant();
  if (cours == 0) return false;
  const TCours k = *C::Unite().Tampon();
  if (k.Parente == C::CoursFils) return false;
  const std::uint8_t genre = GenreEdite;
  const std::uint32_t ancienne = RessourceEditee;
  const TypeDomaineHebdomadaire s = WinAffCours::DomaineAffichage();
  TypeDomaineHebdomadaire w = C::SemainesOuvertesCoursCourant();
  if (ancienne != 0) {
    if (!RCR::RessourceConcerneeParCours(genre, ancienne, cours, w, false, false, false, true))
      return false;
    const TypeDomaineHebdomadaire liee = RCR::SemainesRessourceDansCoursCourant(genre, ancienne, w);
    if (!liee.Vide()) w = w * liee;
  }
  const bool coEnseignement = genre == RCR::Professeur && C::EstCoEnseignementCoursCourant();
  if (coEnseignement && ancienne == 0 && nouvelle != 0 && NombreProfesseurs(s) >= 2) {
    Informer(Traduire("WinEditeAjoutImpossible"), TraduireFormat("WinEditeCoEnseignementMaxprofs", 2));
    return false;
  }
  if (coEnseignement && nouvelle == 0 && NombreProfesseurs(s) <= 2) {
    Informer(Traduire("WinEditeRetraitImpossible"), TraduireFormat("WinEditeCoEnseignementMinprofs", 2));
    return false;
  }
  std::uint32_t periode = 0;
  if (nouvelle == 0 && EstRessourceUniqueSurPeriode(genre, ancienne, s, periode)) {
    if (periode != 0 && periode != WinPeriode::NumeroPeriodeAnneeComplete() &&
        s == WinDomaine::AnneeComplete)
      Informer(Traduire("WinEditeRetraitImpossible"),
               TraduireFormat("WinEditeImpossibleSupprimerUniqueRessourceSurPeriode",
                              WinPeriode::LibellePeriode(periode)));
    else
      Informer(Traduire("WinEditeRetraitImpossible"),
               Traduire("WinEditeImpossibleSupprimerUniqueRessource"));
    return false;
  }
  C::AllerAuCours(cours);
  const WinServiceRepartition::TRemplacement r = WinServiceRepartition::RemplacerRessourceDuCours(
      genre, ancienne, 1, nouvelle, C::EstPlace(k.Etat) ? k.Place : C::PlaceNonPlace(), w, true);
  if (r) UniteTable::SignalerBaseModifiee();
  return r.Fait;
}

std::vector<std::uint32_t> AppliquerChoix(const std::vector<std::uint32_t>& cours,
                                          const std::vector<std::uint32_t>& choisis) {
  std::vector<std::uint32_t> changes;
  TraitementDePlusieursCours = cours.size() > 1;
  // Each chosen resource in turn, on every course (a room chosen twice is
  // added twice): the question confirmed them all.
  const std::vector<std::uint32_t> resources = choisis.empty() ? std::vector<std::uint32_t>{0} : choisis;
  for (std::uint32_t nouvelle : resources)
    for (std::uint32_t c : cours) {
      if (!C::AllerAuCours(c)) continue;
      if (ChangerRessourceCoursCourant(nouvelle) &&
          std::find(changes.begin(), changes.end(), c) == changes.end())
        changes.push_back(c);
    }
  TraitementDePlusieursCours = false;
  return changes;
}

void Initialiser() { Traduction::AjouterTextes(TextesWinEdite); }

}  // namespace zem::WinEdite
