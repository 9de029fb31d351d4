/*
 * Builds the cell texts and sort keys of the councils list and carries out the actions on a set of
 * councils. Cle turns a council and a column into a number, using name ranks prepared by
 * ContexteTri, and CalculerValeursTri stores the result in ValeurTri. State and length changes
 * pass through TraiterConseils, which shows a wait window and makes the councils it processed the
 * shared selection; deletion, closing date and colour run their own loops. The sort column and the
 * selection are function-local statics handed out by reference, so a change made through one
 * caller is seen by the others. Initialiser registers the question texts and resets both statics.
 */
#include "model/councils/WinAffConseilDeClasse.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "model/councils/WinCalCn.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinPlCns.h"
#include "model/councils/WinRbCns.h"
#include "model/councils/WinSessionConseil.h"
#include "framework/Format.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinHoraireSession.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinPresidentConseil.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinSalle.h"
#include "store/Xi.h"
#include "framework/noyau/Noyau.h"
#include "framework/noyau/Patience.h"
#include "framework/noyau/VclDialogue.h"

namespace zem::WinAffConseilDeClasse {

namespace {

namespace CC = WinConseilDeClasse;
namespace SC = WinSessionConseil;
namespace RCR = WinRelationCoursRessource;
using Traduction::Traduire;

// Stands for a missing key or rank: 2147483647, above ordinary ranks and day numbers, so councils
// without a value come last in ascending order.
constexpr std::uint32_t Manquant = std::numeric_limits<std::int32_t>::max();

// The lower-case entries are fragments that Demander joins with spaces, as in "Voulez-vous
// vraiment" + "supprimer" + "la sélection ?", so their wording must still read as one sentence.
const Traduction::TTexte Textes[] = {
    {"WinAffConseilDeClasseVoulezVousVraiment", "Voulez-vous vraiment"},
    {"WinAffConseilDeClasseLaSelection", "la sélection ?"},
    {"WinAffConseilDeClasseConseilsExtraits", "les conseils extraits ?"},
    {"WinAffConseilDeClasseDepositionner", "dépositionner"},
    {"WinAffConseilDeClasseVerouiller", "verrouiller"},
    {"WinAffConseilDeClasseGarderPlacee", "garder placée"},
    {"WinAffConseilDeClasseGardeplaces", "garder placés"},
    {"WinAffConseilDeClasseDeverrouiller", "déverrouiller"},
    {"WinAffConseilDeClasseSupprimer", "supprimer"},
    {"WinAffConseilDeClasseAucunConseilTraite", "Aucun conseil n'a été traité."},
    {"WinAffConseilDeClasseTraitementEnCours", "Traitement des conseils en cours..."},
    {"WinAffConseilDeClasseConseilsVerrNonSupp",
     "Les conseils verrouillés n'ont pas été supprimés."},
    {"WinAffConseilDeClasseConfirmerModifCloture",
     "Voulez-vous modifier la date de clôture des notes de tous les conseils sélectionnés ?"},
    {"WinAffConseilDeClasseDuree", "Durée du conseil"},
    {"WinAffConseilDeClasseFermer", "Fermer"},
    {"WinAffConseilDeClasseConfirmerModifDuree",
     "Voulez-vous modifier la durée de tous les conseils sélectionnés ?"},
    {"FicListeSessionEtConseilConfirmerModifCouleur",
     "Voulez-vous modifier la couleur de tous les conseils sélectionnés ?"},
};

// Number 0 and a table without a handle are refused before the copy; c is to be used only when
// this returns true.
bool Conseil(std::uint32_t conseil, TConseilDeClasse& c) {
  return conseil != 0 && CC::Unite().Handle() && CC::Unite().CopierArticle(conseil, &c);
}

// The rank in name order of each record of a table walked by its name
// index (record number -> rank).
template <class U>
std::vector<std::uint32_t> RangsParNom(U& unite, std::uint32_t index) {
  std::vector<std::uint32_t> rangs;
  if (!unite.Handle()) return rangs;
  // The walk moves the table's current record, which callers may rely on, so the position is
  // guarded.
  TGardePosition garde(unite);
  std::uint32_t rang = 0;
  unite.Parcourir(index, [&] {
    const std::uint32_t n = unite.NumeroCourant();
    // Record numbers may have gaps and come in name order, so the vector grows on demand and gaps
    // hold Manquant. If the walk meets record 5 and then record 2, rangs has six entries: rangs[5]
    // = 0, rangs[2] = 1, the others Manquant.
    if (n >= rangs.size()) rangs.resize(n + 1, Manquant);
    rangs[n] = rang++;
    // Returning false lets the walk go on to the next record.
    return false;
  });
  return rangs;
}

// A number past the end belongs to a record the walk did not meet, or to a vector ContexteTri left
// empty.
std::uint32_t Rang(const std::vector<std::uint32_t>& rangs, std::uint32_t n) {
  return n < rangs.size() ? rangs[n] : Manquant;
}

// Reads the course's relations and keeps the resource numbers in relation order. The kind is
// tested again on the copied relation, so a relation that cannot be read or is of another kind
// adds nothing.
std::vector<std::uint32_t> RessourcesDuCours(std::uint32_t cours, std::uint8_t genre) {
  std::vector<std::uint32_t> r;
  for (const std::uint32_t l : RCR::RelationsDuCours(cours, genre)) {
    TRelationCoursRessource rel{};
    if (RCR::Unite().CopierArticle(l, &rel) && rel.GenreRessource == genre) r.push_back(rel.Ressource);
  }
  return r;
}

// A placed council's place in its day and its start label.
bool PlaceDansJour(const TConseilDeClasse& c, const TCours& cours, TSessionConseil& s,
                   std::int32_t& place) {
  // The day length is checked here because it is the divisor just below; on false, place is not
  // written.
  if (!WinCours::EstPlace(cours.Etat) || !SC::CopierSessionConseil(c.Session, s) ||
      s.DureeParJour <= 0)
    return false;
  // Places are numbered through the whole session, day after day: with 20 places a day, place 47
  // is place 7 of the third day.
  place = cours.Place % s.DureeParJour;
  return true;
}

// The start label of a place of the session's day, as it is written.
std::string LibelleEcrit(std::uint32_t session, std::int32_t place) {
  namespace HS = WinHoraireSession;
  if (!HS::Unite().Handle() || place < 0) return {};
  // The label is read from the table's buffer after moving to the place; the returned string is
  // built before the guard restores the position.
  TGardePosition garde(HS::Unite());
  if (!HS::AllerAHoraireSession(session, static_cast<std::uint32_t>(place), HS::DebutDePlace))
    return {};
  return HS::Unite().Tampon()->Libelle.str();
}

// The start of a place of the session's day: its label; a place left
// without one (the session editor labels only the places of the school
// day's hours) takes the time of the last labelled place before it and the
// session's step, so that a placed council always tells its hour.
std::string LibelleDebut(std::uint32_t session, std::int32_t place) {
  // A written label wins as it stands, even when it does not read as a time.
  if (std::string libelle = LibelleEcrit(session, place); !libelle.empty()) return libelle;
  TSessionConseil s{};
  // PlacesParHeure divides 60 further down, so zero or less ends here with an empty label.
  if (!SC::CopierSessionConseil(session, s) || s.PlacesParHeure <= 0) return {};
  // Goes back one place at a time to the nearest written label; with none before the place, the
  // result is empty.
  for (std::int32_t q = place - 1; q >= 0; --q) {
    const std::string avant = LibelleEcrit(session, q);
    if (avant.empty()) continue;
    std::int32_t minutes = 0;
    try {
      // A label that is no time ends the search with an empty text instead of trying an earlier
      // one, since the steps must be counted from the nearest label.
      minutes = TCustomTime::ChaineEnMinutes(avant);
    } catch (...) {
      return {};
    }
    // With 4 places an hour and 08:00 on place 32, place 35 gives 480 + 3 * 15 = 525 minutes, or
    // 08:45. The remainder by 1440 brings a time past midnight back into the day. Below 600
    // minutes the hour has one digit, so a zero is put ahead of it.
    minutes = (minutes + (place - q) * (60 / s.PlacesParHeure)) % 1440;
    // Appended rather than "0" + text: g++ 12 at -O3 warns falsely on that.
    std::string heure(minutes < 600 ? 1 : 0, '0');
    heure += TCustomTime::MinutesEnChaine(minutes);
    return heure;
  }
  return {};
}

// Name ranks, indexed by record number, for the columns sorted by name; the vectors the chosen
// column does not need stay empty.
struct TContexteTri {
  std::vector<std::uint32_t> Classes, Presidents, Salles;
};

// The columns are compared as text, and an unknown one falls through to Manquant. A council whose
// record or course cannot be read gets Manquant in whatever column. The context must have been
// built for the same column, otherwise the name ranks are missing.
std::uint32_t Cle(std::uint32_t conseil, std::string_view colonne, const TContexteTri& t) {
  TConseilDeClasse c{};
  TCours cours{};
  if (!Conseil(conseil, c) || !CC::CoursDuConseil(conseil, cours)) return Manquant;
  if (colonne == "1") return c.CouleurConseil;
  if (colonne == "2") {
    // A council of several classes is placed by the one that comes first in name order: ranks 7
    // and 3 give the key 3.
    std::uint32_t k = Manquant;
    for (const std::uint32_t classe : RessourcesDuCours(c.Cours, RCR::Classe))
      k = std::min(k, Rang(t.Classes, classe));
    return k;
  }
  if (colonne == "3") return cours.Etat;
  if (colonne == "4") {
    const TDateTime d = CC::DateConseil(conseil);
    // The whole part is the day, so councils of one day share a key whatever their time.
    return d > 0 ? static_cast<std::uint32_t>(std::floor(d)) : Manquant;
  }
  if (colonne == "5") {
    TSessionConseil s{};
    std::int32_t place = 0;
    if (!PlaceDansJour(c, cours, s, place)) return Manquant;
    // In the order of the start times: the label's time when it reads as
    // one, else after every labelled time by the place in the day.
    std::int32_t minutes = 24 * 60 + place;
    const std::string libelle = LibelleDebut(c.Session, place);
    try {
      // When the conversion throws, the assignment does not take place and minutes keeps its
      // fallback of 1440 + place.
      if (!libelle.empty()) minutes = TCustomTime::ChaineEnMinutes(libelle);
    } catch (...) {
    }
    // The minutes fill the upper part and the place the lower 12 bits, so equal times are ordered
    // by place: 08:30 on place 2 gives 510 * 4096 + 2 = 2088962. Holding the place to 4095 keeps
    // it from spilling into the minutes.
    return static_cast<std::uint32_t>(std::clamp(minutes, 0, 1 << 20)) * 4096u +
           static_cast<std::uint32_t>(std::clamp(place, 0, 4095));
  }
  // A negative length counts as 0, as it would otherwise become a huge unsigned key; the doubling
  // does not alter the order.
  if (colonne == "6") return static_cast<std::uint32_t>(std::max(cours.Duree, 0)) * 2u;
  if (colonne == "7")
    return c.ClotureNotes > 0 ? static_cast<std::uint32_t>(std::floor(c.ClotureNotes)) : Manquant;
  if (colonne == "8") {
    // Uses the cell's own text as the test, so a council whose president cell is blank is sorted
    // as having none.
    if (cours.PresidentConseil == 0 || TextePresident(conseil).empty()) return Manquant;
    return Rang(t.Presidents, cours.PresidentConseil);
  }
  if (colonne == "9") {
    std::uint32_t k = Manquant;
    for (const std::uint32_t salle : RessourcesDuCours(c.Cours, RCR::Salle)) k = Rang(t.Salles, salle);
    return k;
  }
  return Manquant;
}

// Walking a table by name is done only for the column that needs it, and once for a whole pass
// rather than once for each council.
TContexteTri ContexteTri(std::string_view colonne) {
  TContexteTri t;
  if (colonne == "2") t.Classes = RangsParNom(WinClasse::Unite(), WinClasse::IndexNom);
  if (colonne == "8") t.Presidents = RangsParNom(WinPresidentConseil::Unite(), 3);
  if (colonne == "9") t.Salles = RangsParNom(WinSalle::Unite(), WinSalle::IndexNom);
  return t;
}

// Builds the question around the action's word and returns true only on Yes, so closing the box in
// another way counts as a refusal. The button set has one bit for each button, at the position of
// its enumerator.
bool Demander(const std::string& action, bool selection) {
  std::string texte = Traduire("WinAffConseilDeClasseVoulezVousVraiment");
  texte += ' ';
  texte += action;
  texte += ' ';
  texte += Traduire(selection ? "WinAffConseilDeClasseLaSelection"
                              : "WinAffConseilDeClasseConseilsExtraits");
  return VclDialogue::AfficherMessage(WinParametreUtilisateur::Parametres().Confirmer, texte, {},
                                      gmConfirmation,
                                      BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes;
}

// Passes true where the questions pass the user's Confirmer setting, so the message does not
// depend on that setting.
void Informer(const char* cle) {
  VclDialogue::AfficherMessage(true, Traduire(cle), {}, gmInformation,
                               BoutonsDeValeur(1u << mdbOk));
}

std::string Date(TDateTime d) { return FormatDateTime("dd/mm/yy", d); }

}  // namespace

// Assigning a new column through this reference does not touch the stored keys; CalculerValeursTri
// has to run afterwards for the list to follow.
std::string& ColonneTri() {
  static std::string colonne = "2";
  return colonne;
}

// Builds the rank table anew at each call, which suits a single council; for a whole session
// CalculerValeursTri shares one context.
std::uint32_t ValeurTriConseil(std::uint32_t conseil, std::string_view colonne) {
  return Cle(conseil, colonne, ContexteTri(colonne));
}

void CalculerValeursTri(std::uint32_t session) {
  if (!CC::Unite().Handle()) return;
  // A copy of at most 30 characters, so the context and the keys of this pass are built for the
  // same column.
  const std::string colonne = ColonneTri().substr(0, 30);
  const TContexteTri t = ContexteTri(colonne);
  TGardePosition garde(CC::Unite());
  for (const std::uint32_t conseil : CC::ListeConseilsDeSession(session)) {
    const std::uint32_t cle = Cle(conseil, colonne, t);
    // The stored key is compared first, so councils whose key is unchanged are not rewritten. The
    // council must be made current before its buffer is changed.
    if (CC::Unite().Vue()[conseil].ValeurTri != cle && CC::AllerAuConseil(conseil)) {
      // The key is the list's order only: it is not a change of the base.
      CC::Unite().Tampon()->ValeurTri = cle;
      Xi::Modifier(CC::Unite().Handle());
    }
  }
}

std::int32_t NombreConseilsDeSession(std::uint32_t session) {
  return static_cast<std::int32_t>(CC::ListeConseilsDeSession(session).size());
}

// Replaced by TraiterConseils when it processed something and by SupprimerConseils once confirmed,
// and emptied by Initialiser.
std::vector<std::uint32_t>& ConseilsSelectionnes() {
  static std::vector<std::uint32_t> s;
  return s;
}

std::string TexteClasses(std::uint32_t conseil) {
  TConseilDeClasse c{};
  if (!Conseil(conseil, c)) return {};
  std::string texte;
  for (const std::uint32_t classe : RessourcesDuCours(c.Cours, RCR::Classe)) {
    if (!texte.empty()) texte += ", ";
    texte += WinClasse::NomClasse(classe);
  }
  return texte;
}

std::string TexteDate(std::uint32_t conseil) { return CC::DateConseilEnTexte(conseil, "dd/mm/yy"); }

// Empty for a council that is not placed. Column 5 sorts on the same LibelleDebut, so the hour
// shown and the order agree.
std::string TexteHeure(std::uint32_t conseil) {
  TConseilDeClasse c{};
  TCours cours{};
  TSessionConseil s{};
  std::int32_t place = 0;
  if (!Conseil(conseil, c) || !CC::CoursDuConseil(conseil, cours) ||
      !PlaceDansJour(c, cours, s, place))
    return {};
  return LibelleDebut(c.Session, place);
}

std::string TexteDuree(std::uint32_t conseil) { return CC::DureeConseilEnTexte(conseil); }

std::string TexteCloture(std::uint32_t conseil) {
  TConseilDeClasse c{};
  // Zero or less means that no closing date was given, and the cell stays blank.
  if (!Conseil(conseil, c) || c.ClotureNotes <= 0) return {};
  return Date(c.ClotureNotes);
}

// The course may hold the number of a president that its table does not contain; the existence
// test then gives a blank cell, which Cle also takes as missing.
std::string TextePresident(std::uint32_t conseil) {
  TCours cours{};
  if (!CC::CoursDuConseil(conseil, cours) || cours.PresidentConseil == 0 ||
      !WinPresidentConseil::Unite().Handle() ||
      !WinPresidentConseil::Unite().Existe(cours.PresidentConseil))
    return {};
  return WinPresidentConseil::NomPresidentConseil(cours.PresidentConseil);
}

std::string TexteSalles(std::uint32_t conseil) { return CC::SallesConseilEnTexte(conseil); }

std::uint8_t EtatConseil(std::uint32_t conseil) {
  TCours cours{};
  return CC::CoursDuConseil(conseil, cours) ? cours.Etat : CC::EtatNonPlace;
}

namespace {

// Every council given to the action under the wait window; those it
// processed become the selection (none: told, the selection unchanged).
// With the gauge, it counts the councils left, shown every 10 while the
// pending window messages are let through.
std::vector<std::uint32_t> TraiterConseils(const std::vector<std::uint32_t>& conseils,
                                           const std::function<bool(std::uint32_t)>& action,
                                           bool avecJauge = false) {
  std::vector<std::uint32_t> traites;
  const std::string message = Traduire("WinAffConseilDeClasseTraitementEnCours");
  if (avecJauge) {
    Patience::TTraitementEnCours enCours;
    const std::unique_ptr<TFenetrePatience> fenetre =
        Patience::CreerFenetrePatience(message, {XePOChiffreProgression, XePODecroissant});
    const auto total = static_cast<std::int32_t>(conseils.size());
    fenetre->SetValeurMin(0);
    fenetre->SetValeurMax(total);
    fenetre->SetValeur(total);
    TAffichagePatience affichage(*fenetre);
    std::int32_t restants = total;
    for (const std::uint32_t conseil : conseils) {
      if (action(conseil)) traites.push_back(conseil);
      // The count goes down whether or not the action succeeded. With 25 councils the gauge starts
      // at 25 and is refreshed at 20, 10 and 0.
      if (--restants % 10 == 0) {
        fenetre->SetValeur(restants);
        Noyau::TraiterMessages();
      }
    }
  } else {
    Patience::ExecuterEnPatientant(message, [&] {
      for (const std::uint32_t conseil : conseils)
        if (action(conseil)) traites.push_back(conseil);
    });
  }
  if (traites.empty()) {
    Informer("WinAffConseilDeClasseAucunConseilTraite");
  } else {
    // Assigned only after the loop, so the caller may pass the selection itself as the list to
    // process.
    ConseilsSelectionnes() = traites;
  }
  return traites;
}

}  // namespace

std::vector<std::uint32_t> ModifierEtatConseils(const std::vector<std::uint32_t>& conseils,
                                                bool selection, int genre) {
  // Indexed by the menu's kind. The entry for 2 is null because its word must agree with the rest
  // of the question: "garder placée" with "la sélection", "garder placés" with "les conseils
  // extraits".
  static const char* const Mots[] = {"WinAffConseilDeClasseDepositionner",
                                     "WinAffConseilDeClasseVerouiller", nullptr,
                                     "WinAffConseilDeClasseDeverrouiller"};
  // This range test must stay ahead of the lookup in Mots.
  if (genre < 0 || genre > 3 || conseils.empty()) return {};
  const char* mot = genre == 2 ? (selection ? "WinAffConseilDeClasseGarderPlacee"
                                            : "WinAffConseilDeClasseGardeplaces")
                               : Mots[genre];
  if (!Demander(Traduire(mot), selection)) return {};
  return TraiterConseils(conseils, [&](std::uint32_t conseil) {
    // The state is read just before the change, and a council whose state does not suit the action
    // is left out of the result rather than stopping the others.
    const std::uint8_t etat = EtatConseil(conseil);
    switch (genre) {
      case 0:
        // A locked council is not unplaced; it has to be unlocked first.
        return etat != CC::EtatImpose && CC::RetirerConseil(conseil);
      case 1:
        // Only a placed council that is not yet locked qualifies; an unplaced one has no place to
        // lock.
        return (etat == 2 || etat == 3) && CC::DefinirEtatConseilPlace(conseil, CC::EtatImpose);
      case 2:
        // A locked council is kept placed only when it is the one council
        // processed.
        return (etat == 3 || (etat == CC::EtatImpose && conseils.size() == 1)) &&
               CC::DefinirEtatConseilPlace(conseil, 2);
      default:
        return etat == CC::EtatImpose && CC::LeverImpositionConseil(conseil);
    }
  }, true);
}

// Takes the smaller of two limits: the places left in the day up to an unavailable one, and the
// participants' free room. The second limit is raised to the current length, so with 13 places
// left, 4 free and a current length of 6, the result is 6. Returns 0 when the course or session
// cannot be read.
std::int32_t LongueurMaxConseil(std::uint32_t conseil) {
  TCours cours{};
  TSessionConseil s{};
  if (!CC::CoursDuConseil(conseil, cours) ||
      !SC::CopierSessionConseil(CC::SessionDuConseilDeClasse(conseil), s) || s.DureeParJour <= 0)
    return 0;
  if (!WinCours::EstPlace(cours.Etat) || cours.Place < 0) return s.DureeParJour;
  // Forward from its first place to the end of its day or the first place
  // where it is unavailable.
  TDonneesRubriqueConseils d;
  // Fills a local rubric, so the one on display is not disturbed by the calculation.
  WinPlCns::ChoisirConseil(conseil, d);
  // The end of the day holding the first place: with 20 places a day and place 47, (2 + 1) * 20 =
  // 60, which leaves at most 13 places.
  const std::int32_t fin = (cours.Place / s.DureeParJour + 1) * s.DureeParJour;
  std::int32_t n = 0;
  for (std::int32_t p = cours.Place; p < fin; ++p, ++n) {
    const auto k = static_cast<std::size_t>(p);
    // The first place is not tested, so a placed council counts at least one place here. Places
    // beyond EtatPlaces count as available. From place 47 with a mark on 52, the loop stops at n =
    // 5.
    if (n > 0 && k < d.EtatPlaces.size() && (d.EtatPlaces[k] & EtatConseilIndisponible) != 0) break;
  }
  // And no further than its participants are free.
  return std::min(n, std::max(WinRbCns::LongueurMaxConseil(conseil, WinRbCns::TSens::Suivant, true),
                              cours.Duree));
}

std::vector<std::uint32_t> ModifierDureeConseils(const std::vector<std::uint32_t>& conseils,
                                                 std::int32_t duree, bool confirmer) {
  std::vector<std::uint32_t> traites;
  if (conseils.empty() || duree < 1) return traites;
  // A single council is changed without a question, whatever confirmer says.
  if (confirmer && conseils.size() >= 2 &&
      VclDialogue::AfficherMessage(WinParametreUtilisateur::Parametres().Confirmer,
                                   Traduire("WinAffConseilDeClasseConfirmerModifDuree"), {},
                                   gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return traites;
  traites = TraiterConseils(conseils, [&](std::uint32_t conseil) {
    TCours cours{};
    // A council that already has the length counts as not processed; if that holds for the whole
    // list, the user is told that none was.
    if (!CC::CoursDuConseil(conseil, cours) || cours.Duree == duree) return false;
    // Longer only where the council has the room from its place.
    if (duree > cours.Duree && LongueurMaxConseil(conseil) < duree) return false;
    const std::uint32_t numero = CC::Unite().Vue()[conseil].Cours;
    // The rubric counts each council's length in the selection's: the
    // council leaves it under its old length and comes back under the new.
    TDonneesRubriqueConseils& rubrique = WinRbCns::RubriqueConseils();
    // The binary search relies on the rubric's ConseilsSelectionnes being in ascending order.
    const bool dansRubrique = std::binary_search(rubrique.ConseilsSelectionnes.begin(),
                                                 rubrique.ConseilsSelectionnes.end(), conseil);
    if (dansRubrique) WinRbCns::RetirerConseilRubrique(conseil, false, rubrique);
    bool ecrit = false;
    {
      // The inner block ends the guard before the rubric is updated, so the current course is back
      // in place by then.
      TGardePosition garde(WinCours::Unite());
      if (WinCours::AllerAuCours(numero)) {
        TCours& c = *WinCours::Unite().Tampon();
        c.Duree = duree;
        c.DerniereModif = Now();
        ecrit = Xi::Modifier(WinCours::Unite().Handle());
      }
    }
    // Done even when the write failed, otherwise the council would stay out of the rubric it was
    // just taken from.
    if (dansRubrique) WinRbCns::AjouterConseilRubrique(conseil, true, rubrique);
    if (!ecrit) return false;
    // Comes after the write, so that the evaluation meets the new length; it takes the number of
    // the course, not of the council.
    WinCalCn::EvaluerConseil(numero);
    return true;
  });
  // Signalled once for the whole batch, and not when nothing was changed.
  if (!traites.empty()) UniteTable::SignalerBaseModifiee();
  return traites;
}

std::vector<std::uint32_t> SupprimerConseils(const std::vector<std::uint32_t>& conseils) {
  // On refusal the list comes back as it was given and the stored selection is not touched.
  if (conseils.empty() || !Demander(Traduire("WinAffConseilDeClasseSupprimer"), true))
    return conseils;
  std::vector<std::uint32_t> restent;
  for (const std::uint32_t conseil : conseils) {
    // The order matters: a locked council is ruled out first, and the council must be current
    // before SupprimerConseilCourant, which deletes the current one.
    if (EtatConseil(conseil) == CC::EtatImpose || !CC::AllerAuConseil(conseil) ||
        !CC::SupprimerConseilCourant(false)) {
      // A council that no longer exists is dropped, so the remaining selection holds no number
      // without a record.
      if (CC::Unite().Existe(conseil)) restent.push_back(conseil);
      continue;
    }
    UniteTable::SignalerBaseModifiee();
  }
  ConseilsSelectionnes() = restent;
  if (!restent.empty()) Informer("WinAffConseilDeClasseConseilsVerrNonSupp");
  return restent;
}

TDateTime DateClotureProposee(std::uint32_t conseil) {
  const TypeInfosBase& base = WinPreference::InfosBaseCourante();
  TConseilDeClasse c{};
  const TDateTime premier = std::floor(base.DateDebutAnnee), dernier = std::floor(base.DateFinAnnee);
  // Without a closing date, or with one before the school year, the first day is offered; a date
  // after the year gives its last day. For a year ending on 5 July, a closing date of 20 July
  // becomes 5 July.
  if (!Conseil(conseil, c) || c.ClotureNotes <= 0 || c.ClotureNotes < premier) return premier;
  return c.ClotureNotes > dernier ? dernier : std::floor(c.ClotureNotes);
}

bool ModifierDateClotureConseils(const std::vector<std::uint32_t>& conseils, TDateTime date,
                                 bool confirmer) {
  if (conseils.empty()) return false;
  // This question passes true instead of the user's Confirmer setting, unlike those for length and
  // colour.
  if (confirmer && conseils.size() != 1 &&
      VclDialogue::AfficherMessage(true, Traduire("WinAffConseilDeClasseConfirmerModifCloture"), {},
                                   gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return false;
  bool fait = false;
  // Goes through the whole list even after a failure; one successful write is enough to return
  // true. The time of day is cut off, and a date of zero or less is written as 0, which clears the
  // closing date.
  for (const std::uint32_t conseil : conseils)
    if (CC::Unite().Existe(conseil) &&
        CC::ModifierClotureNotesConseil(conseil, date > 0 ? std::floor(date) : 0))
      fait = true;
  if (fait) UniteTable::SignalerBaseModifiee();
  return fait;
}

// Returns true when at least one council took the colour; the selection is left as it was.
bool ModifierCouleurConseils(const std::vector<std::uint32_t>& conseils, std::uint32_t couleur) {
  if (conseils.empty()) return false;
  if (conseils.size() >= 2 &&
      VclDialogue::AfficherMessage(WinParametreUtilisateur::Parametres().Confirmer,
                                   Traduire("FicListeSessionEtConseilConfirmerModifCouleur"), {},
                                   gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return false;
  bool fait = false;
  for (const std::uint32_t conseil : conseils)
    if (CC::Unite().Existe(conseil) && CC::ModifierCouleurConseilConseil(conseil, couleur))
      fait = true;
  if (fait) UniteTable::SignalerBaseModifiee();
  return fait;
}

std::vector<std::uint32_t> SessionsModeles(const std::vector<std::uint32_t>& classes) {
  std::vector<std::uint32_t> modeles;
  // An empty list must stop here: the all_of test further down is true for no classes and would
  // offer every session.
  if (classes.empty() || !SC::Unite().Handle()) return modeles;
  TGardePosition garde(SC::Unite());
  SC::Unite().Parcourir(SC::IndexLibelle, [&] {
    const std::uint32_t session = SC::Unite().NumeroCourant();
    // Gathers the classes of all the session's councils together, so two wanted classes may sit in
    // two different councils. Repeated classes do no harm, as only their presence is tested.
    std::vector<std::uint32_t> presentes;
    for (const std::uint32_t conseil : CC::ListeConseilsDeSession(session)) {
      TConseilDeClasse c{};
      if (!Conseil(conseil, c)) continue;
      for (const std::uint32_t classe : RessourcesDuCours(c.Cours, RCR::Classe))
        presentes.push_back(classe);
    }
    if (std::all_of(classes.begin(), classes.end(), [&](std::uint32_t classe) {
          return std::find(presentes.begin(), presentes.end(), classe) != presentes.end();
        }))
      modeles.push_back(session);
    return false;
  });
  return modeles;
}

// Walks all the councils of the session, extracted or not, and writes only the records whose flags
// differ.
void DefinirExtractionConseilsDeSession(std::uint32_t session, bool valeur) {
  if (!CC::Unite().Handle()) return;
  TGardePosition garde(CC::Unite());
  // Both tables are moved in the loop, so each needs its own guard.
  TGardePosition gardeCours(WinCours::Unite());
  for (const std::uint32_t conseil : CC::ListeConseilsDeSession(session)) {
    if (!CC::AllerAuConseil(conseil)) continue;
    if (CC::Unite().Tampon()->EstExtrait != valeur) {
      CC::Unite().Tampon()->EstExtrait = valeur;
      Xi::Modifier(CC::Unite().Handle());
    }
    // A council's course never counts among the extracted courses.
    if (!WinCours::AllerAuCours(CC::Unite().Tampon()->Cours)) continue;
    TCours& cours = *WinCours::Unite().Tampon();
    // The course flags are set the same way whether the councils are being extracted or not;
    // valeur concerns the council record alone.
    if (cours.EstExtrait || !cours.DansDomaine) {
      cours.EstExtrait = false;
      cours.DansDomaine = true;
      Xi::Modifier(WinCours::Unite().Handle());
    }
  }
}

bool ExtraireSiAucunExtrait(std::uint32_t session) {
  const std::vector<std::uint32_t> conseils = CC::ListeConseilsDeSession(session);
  // One extracted council is enough to leave the session alone, so a partial extraction is not
  // overwritten.
  if (conseils.empty() || !CC::ListeConseilsExtraitsDeSession(session).empty()) return false;
  DefinirExtractionConseilsDeSession(session, true);
  return true;
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  ColonneTri().assign(1, '2');  // not from a literal: GCC 12 sees an overlapping copy
  ConseilsSelectionnes().clear();
}

}  // namespace zem::WinAffConseilDeClasse
