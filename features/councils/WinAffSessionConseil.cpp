#include "features/councils/WinAffSessionConseil.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "features/councils/WinConseilDeClasse.h"
#include "features/councils/WinCoursGenantSession.h"
#include "features/councils/WinSessionConseil.h"
#include "framework/Format.h"
#include "framework/Regional.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"
#include "ui/controls/noyau/VclDialogue.h"

namespace zem::WinAffSessionConseil {

namespace {

namespace SC = WinSessionConseil;
namespace CC = WinConseilDeClasse;
using Traduction::Traduire;

const Traduction::TTexte Textes[] = {
    {"WinAffSessionConseilModifImpossible", "Modification des dates impossible."},
    {"WinAffSessionConseilConseilsVerouillesJoursSupp",
     "Des conseils imposés sont placés sur les jours retirés de la session."},
    {"WinAffSessionConseilLesConseilsPlacesEnDehors",
     "Les conseils placés en dehors des nouvelles dates seront retirés de la grille."},
    {"WinAffSessionConseilContinuer", "Voulez-vous continuer ?"},
    {"WinAffSessionConseilHeuresSupp",
     "Des conseils imposés sont placés sur les heures retirées de la session."},
    {"FicListeSessionEtConseilNomDejaDansListe", "Ce nom de session existe déjà."},
    {"FicListeSessionEtConseilNomVide", "Une session doit avoir un nom."},
    {"FicListeSessionEtConseilDateHorsAnnee", "n'est pas dans l'année scolaire."},
    {"FicListeSessionEtConseilDateNeCorrespondPas",
     "La date de début ne correspond pas à un jour ouvré de l'établissement."},
    {"FicListeSessionEtConseilDateCorrespondPasJourOuvre",
     "La date de fin ne correspond pas à un jour ouvré de l'établissement."},
    {"FicListeSessionEtConseilDureeDeUnMois",
     "Une session ne peut pas durer plus d'un mois : sa fin est ramenée 31 jours après son "
     "début."},
    {"FicListeSessionEtConseilSupprimerSession", "Voulez-vous supprimer cette session ?"},
    {"FicListeSessionEtConseilSuppressionDe", "Suppression de la session "},
    {"FicListeSessionEtConseilImpossible", " impossible."},
    {"FicListeSessionEtConseilCetteSessionContient", "Cette session contient "},
    {"FicListeSessionEtConseilUnConseilPlace", "un conseil placé."},
    {"FicListeSessionEtConseilConseilsPlaces", " conseils placés."},
};

std::uint32_t& Courante() {
  static std::uint32_t s = 0;
  return s;
}

TDateTime Jour(TDateTime d) { return std::floor(d); }

void Informer(const std::string& texte) {
  VclDialogue::AfficherMessage(true, texte, {}, gmInformation, BoutonsDeValeur(1u << mdbOk));
}

// A date outside the school year is told with the date in front.
bool DansLAnnee(TDateTime date) {
  const TypeInfosBase& base = WinPreference::InfosBaseCourante();
  if (Jour(date) >= Jour(base.DateDebutAnnee) && Jour(date) <= Jour(base.DateFinAnnee)) return true;
  std::string texte = FormatDateTime(Regional().FormatDateCourt, date);
  texte += ' ';
  texte += Traduire("FicListeSessionEtConseilDateHorsAnnee");
  Informer(texte);
  return false;
}

bool Ouvre(TDateTime date) {
  return WinJoursOuvres::EstJourCocheALaDate(WinPreference::InfosBaseCourante().JoursOuvres,
                                             Jour(date));
}

// The session's dates changed from a row, then the displays follow.
bool ChangerDatesDeLigne(std::uint32_t session, TDateTime debut, TDateTime fin) {
  return ChangerDatesSession(session, false, true, fin, debut);
}

// A new session from the creation record.
bool CreerDepuisEnCreation() {
  TSessionConseil& e = SessionEnCreation();
  const std::string nom = e.Libelle.str();
  if (nom.empty()) {
    Informer(Traduire("FicListeSessionEtConseilNomVide"));
    return false;
  }
  if (SC::ChercherSessionConseilDeLibelle(nom)) {
    Informer(Traduire("FicListeSessionEtConseilNomDejaDansListe"));
    return false;
  }
  if (!SC::CreerSessionConseilSurModele(e, nom, e.DateDebut, e.DateFin)) {
    Informer(Traduire("FicListeSessionEtConseilNomDejaDansListe"));
    return false;
  }
  const std::uint32_t nouvelle = SC::Unite().NumeroCourant();
  WinCoursGenantSession::AjouterCoursGenantsDeLaSessionCourante();
  UniteTable::SignalerBaseModifiee();
  Courante() = nouvelle;
  ReinitialiserSessionEnCreation();
  return true;
}

}  // namespace

bool ChangerDatesSession(std::uint32_t session, bool sansVerrou, bool confirmer,
                         TDateTime nouvelleFin, TDateTime nouveauDebut) {
  TSessionConseil s{};
  if (!SC::CopierSessionConseil(session, s) || s.DureeParJour <= 0) return false;
  const TDateTime debut = Jour(nouveauDebut), fin = Jour(nouvelleFin);
  std::vector<std::uint32_t> verrouilles, mobiles;
  for (const std::uint32_t c : CC::ListeConseilsDeSession(session)) {
    TCours cours{};
    if (!CC::CoursDuConseil(c, cours) || !WinCours::EstPlace(cours.Etat)) continue;
    const TDateTime jour = SC::DateDuJourDeSession(s, cours.Place / s.DureeParJour);
    if (jour >= debut && jour <= fin) continue;
    (!sansVerrou && cours.Etat == CC::EtatImpose ? verrouilles : mobiles).push_back(c);
  }
  if (!verrouilles.empty()) {
    Informer(Traduire("WinAffSessionConseilModifImpossible") + "\r\n" +
             Traduire("WinAffSessionConseilConseilsVerouillesJoursSupp"));
    return false;
  }
  if (confirmer && !mobiles.empty() &&
      VclDialogue::AfficherMessage(true,
                                   Traduire("WinAffSessionConseilLesConseilsPlacesEnDehors") +
                                       "\r\n" + Traduire("WinAffSessionConseilContinuer"),
                                   {}, gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return false;
  if (!SC::AllerALaSessionConseil(session)) return false;
  SC::ChangerDatesSessionConseilCourante(debut, fin, SC::TModeDates::ToutRetirer);
  return true;
}

std::uint32_t SessionCourante() {
  std::uint32_t& s = Courante();
  if (s != 0 && (!SC::Unite().Handle() || !SC::Unite().Existe(s))) s = 0;
  return s;
}

TSessionConseil& SessionEnCreation() {
  static TSessionConseil s{};
  return s;
}

void ReinitialiserSessionEnCreation() {
  TSessionConseil& s = SessionEnCreation();
  s = TSessionConseil{};
  if (SC::Unite().Handle()) SC::InitialiserSessionConseil(s);
}

void ChoisirSession(std::uint32_t session) {
  TSessionConseil s{};
  if (session != 0 && SC::Unite().Handle() && SC::Unite().CopierArticle(session, &s)) {
    Courante() = session;
    SessionEnCreation() = s;
  } else {
    Courante() = 0;
    ReinitialiserSessionEnCreation();
  }
}

std::vector<std::uint32_t> SessionsDansLOrdre() {
  std::vector<std::uint32_t> sessions;
  if (!SC::Unite().Handle()) return sessions;
  TGardePosition garde(SC::Unite());
  SC::Unite().Parcourir(SC::IndexLibelle, [&] {
    sessions.push_back(SC::Unite().NumeroCourant());
    return false;
  });
  return sessions;
}

bool SaisirLibelle(std::uint32_t session, const std::string& texte) {
  std::string nom = texte;
  while (!nom.empty() && nom.back() == ' ') nom.pop_back();
  while (!nom.empty() && nom.front() == ' ') nom.erase(nom.begin());
  TSessionConseil& e = SessionEnCreation();
  const std::string ancien = e.Libelle.str();
  e.Libelle = nom;
  if (session == 0) return true;
  if (!SC::AllerALaSessionConseil(session)) return false;
  const std::string actuel = SC::Unite().Tampon()->Libelle.str();
  if (nom == actuel) return true;
  if (nom.empty() || !SC::ModifierLibelleSessionConseilCourante(nom)) {
    Informer(Traduire(nom.empty() ? "FicListeSessionEtConseilNomVide"
                                  : "FicListeSessionEtConseilNomDejaDansListe"));
    e.Libelle = actuel;
    return false;
  }
  UniteTable::SignalerBaseModifiee();
  (void)ancien;
  return true;
}

bool SaisirDateDebut(std::uint32_t session, TDateTime date) {
  date = Jour(date);
  if (!DansLAnnee(date)) return false;
  TSessionConseil& e = SessionEnCreation();
  // A date refused stays out of the creation record: the next creation
  // would otherwise start on a day the school does not work.
  if (!Ouvre(date)) {
    Informer(Traduire("FicListeSessionEtConseilDateNeCorrespondPas"));
    return false;
  }
  e.DateDebut = date;
  if (e.DateFin == 0) e.DateFin = date;
  if (session == 0) return true;
  TSessionConseil s{};
  if (!SC::CopierSessionConseil(session, s)) return false;
  TDateTime fin = Jour(s.DateFin);
  if (date > fin) fin = date;
  if (fin - date > 31) fin = date + 31;
  if (!ChangerDatesDeLigne(session, date, fin)) return false;
  UniteTable::SignalerBaseModifiee();
  return true;
}

TDateTime FinProposee() { return Jour(SessionEnCreation().DateDebut) + 7; }

bool SaisirDateFin(std::uint32_t session, TDateTime date, bool* creee) {
  if (creee) *creee = false;
  date = Jour(date);
  if (!DansLAnnee(date)) return false;
  TSessionConseil& e = SessionEnCreation();
  if (!Ouvre(date)) {
    Informer(Traduire("FicListeSessionEtConseilDateCorrespondPasJourOuvre"));
    return false;
  }
  TDateTime debut = session == 0 ? Jour(e.DateDebut) : 0;
  if (session != 0) {
    TSessionConseil s{};
    if (!SC::CopierSessionConseil(session, s)) return false;
    debut = Jour(s.DateDebut);
  }
  if (date < debut) debut = date;
  if (date - debut > 31) {
    Informer(Traduire("FicListeSessionEtConseilDureeDeUnMois"));
    date = debut + 31;
  }
  e.DateFin = date;
  if (session == 0) {
    e.DateDebut = debut;
    if (!CreerDepuisEnCreation()) return false;
    if (creee) *creee = true;
    return true;
  }
  e.DateDebut = debut;
  if (!ChangerDatesDeLigne(session, debut, date)) return false;
  UniteTable::SignalerBaseModifiee();
  return true;
}

std::int32_t DebutEnPlacesDeSession(const TSessionConseil& s) {
  const std::int32_t grille = SC::PlacesParHeureGrille();
  return static_cast<std::int32_t>(static_cast<std::int64_t>(s.PlaceRelativeAZem) *
                                   s.PlacesParHeure / grille);
}

bool ChangerPlageHoraireSession(std::uint32_t session, std::int32_t nouveauDebut,
                                std::int32_t nouvelleFin) {
  TSessionConseil s{};
  if (!SC::CopierSessionConseil(session, s) || s.DureeParJour <= 0 || s.PlacesParHeure <= 0 ||
      nouvelleFin <= nouveauDebut)
    return false;
  const std::int32_t debut = DebutEnPlacesDeSession(s);
  const std::int32_t decalageDebut = nouveauDebut - debut;
  const std::int32_t decalageFin = nouvelleFin - debut - s.DureeParJour;
  const std::int32_t nouvelleDuree = nouvelleFin - nouveauDebut;
  if (decalageDebut == 0 && decalageFin == 0) return true;
  std::vector<std::uint32_t> verrouilles, mobiles;
  const std::vector<std::uint32_t> conseils = CC::ListeConseilsDeSession(session);
  for (const std::uint32_t c : conseils) {
    TCours cours{};
    if (!CC::CoursDuConseil(c, cours) || !WinCours::EstPlace(cours.Etat)) continue;
    const std::int32_t o = cours.Place % s.DureeParJour - decalageDebut;
    if (o >= 0 && o + cours.Duree <= nouvelleDuree) continue;
    (cours.Etat == CC::EtatImpose ? verrouilles : mobiles).push_back(c);
  }
  if (!verrouilles.empty()) {
    Informer(Traduire("WinAffSessionConseilModifImpossible") + "\r\n" +
             Traduire("WinAffSessionConseilHeuresSupp"));
    return false;
  }
  if (!mobiles.empty() &&
      VclDialogue::AfficherMessage(true,
                                   Traduire("WinAffSessionConseilLesConseilsPlacesEnDehors") +
                                       "\r\n" + Traduire("WinAffSessionConseilContinuer"),
                                   {}, gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return false;
  for (const std::uint32_t c : mobiles) CC::RetirerConseil(c);
  for (const std::uint32_t c : conseils)
    CC::DecalerConseilDansJournee(c, decalageDebut, decalageFin, nouvelleDuree);
  if (!SC::AllerALaSessionConseil(session)) return false;
  const std::int32_t grille = SC::PlacesParHeureGrille();
  // Back in timetable places: the frame starts on whole hours.
  SC::ModifierPlaceRelativeAZemSessionConseilCourante(static_cast<std::int32_t>(
      static_cast<std::int64_t>(nouveauDebut) * grille / s.PlacesParHeure));
  SC::ModifierDureeParJourSessionConseilCourante(nouvelleDuree);
  SC::ModifierJoursEtPlacesSessionConseilCourante(
      s.JoursDansSession, static_cast<std::int32_t>(std::clamp<std::int64_t>(
                              static_cast<std::int64_t>(nouvelleDuree) * s.JoursDansSession, 0,
                              0x7FFFFFFF)));
  UniteTable::SignalerBaseModifiee();
  return true;
}

std::string HeureDeLaPlace(std::int32_t place) {
  const auto& d = WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
  const std::int32_t parJour = WinPreference::InfosBaseCourante().PlacesParJour;
  if (place < 0) return {};
  if (place >= parJour && parJour > 0) {
    const auto k = static_cast<std::size_t>(parJour - 1);
    return k < d.Horaires2.size() ? d.Horaires2[k].Heure.str() : std::string();
  }
  const auto k = static_cast<std::size_t>(place);
  return k < d.Horaires1.size() ? d.Horaires1[k].Heure.str() : std::string();
}

std::int32_t NombreConseilsPlaces(std::uint32_t session) {
  std::int32_t n = 0;
  for (const std::uint32_t c : CC::ListeConseilsDeSession(session)) {
    TCours cours{};
    if (CC::CoursDuConseil(c, cours) && WinCours::EstPlace(cours.Etat)) ++n;
  }
  return n;
}

bool DemanderSuppressionSession(std::uint32_t session) {
  TSessionConseil s{};
  if (session == 0 || !SC::Unite().Handle() || !SC::Unite().CopierArticle(session, &s))
    return false;
  const std::int32_t n = NombreConseilsPlaces(session);
  if (n > 0) {
    std::string texte = Traduire("FicListeSessionEtConseilSuppressionDe");
    texte += s.Libelle.str();
    texte += Traduire("FicListeSessionEtConseilImpossible");
    texte += "\r\n";
    texte += Traduire("FicListeSessionEtConseilCetteSessionContient");
    if (n == 1) {
      texte += Traduire("FicListeSessionEtConseilUnConseilPlace");
    } else {
      texte += std::to_string(n);
      texte += Traduire("FicListeSessionEtConseilConseilsPlaces");
    }
    Informer(texte);
    return false;
  }
  if (VclDialogue::AfficherMessage(true, Traduire("FicListeSessionEtConseilSupprimerSession"), {},
                                   gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return false;
  if (!SC::AllerALaSessionConseil(session) || !SC::SupprimerSessionConseilCourante(false))
    return false;
  UniteTable::SignalerBaseModifiee();
  if (Courante() == session) ChoisirSession(0);
  return true;
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  Courante() = 0;
  SessionEnCreation() = TSessionConseil{};
}

}  // namespace zem::WinAffSessionConseil
