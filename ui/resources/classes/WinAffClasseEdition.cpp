// The edits of the classes list: creation, names, headcounts, levels,
// information, parts out of teaching, principal teachers, establishments;
// the deletion of classes and parts; the change of calendar.

#include <algorithm>
#include <array>
#include <set>

#include "app/noyau/WinAffichage.h"
#include "model/meetings/WinEquipePedagogique.h"
#include "framework/ChaineComposee.h"
#include "framework/Crochets.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinPeriode.h"
#include "model/forecast/WinServicePrev.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinEtablissement.h"
#include "model/relations/WinRelationAlternancePeriodeCalendrier.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMEF.h"
#include "model/resources/WinNiveau.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinRessource.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/lists/WinPrApp.h"
#include "ui/resources/classes/WinAffClasse.h"

namespace zem::WinAffClasse {

namespace {

using Traduction::Traduire;
using Traduction::TraduireFormat;
using TListe = std::vector<std::uint32_t>;

// Key and default French text, registered by InitialiserTextesEdition. The placeholders must match
// the calls: %s and %d are filled by Format or TraduireFormat in argument order, and $1 to $3 by
// ChaineComposee with the names of the uses. Texts that end with a space are followed directly by
// a list of names, while the singular forms without one get their space from the code, so trimming
// or adding a space here shows in the message.
const Traduction::TTexte TextesEdition[] = {
    {"FicRessoNomDejaDansListe", "Ce nom est déjà utilisé dans la liste."},
    {"WinAffRessourceNiveauParDefaut", "Niveau par défaut"},
    {"WinAffClasseNiveaux", "Niveaux"},
    {"WinAffClasseAnnuler", "Annuler"},
    {"WinAffClasseCalendrier", "Découpage"},
    {"WinAffClasseEquipePedagogique", "Équipe pédagogique"},
    {"WinAffClasseAucun", "Aucun"},
    {"WinAffClasseSelectionnerMEF", "Sélectionner les MEF"},
    {"FicRessoAucun", "Aucun"},
    {"WinAffClasseRepercuterNiveauGroupes",
     "Voulez-vous répercuter la modification du niveau de la classe sur celui de ses groupes ?"},
    {"WinAffClasseChangementEtablissementImpossibleAucuneClasse",
     "Les classes sélectionnées viennent toutes de la base élèves : leur établissement ne peut "
     "pas être changé."},
    {"WinAffClasseChoixEtablissement", "Choix de l'établissement"},
    {"WinAffClasseConfirmerModifMEFClasse",
     "Voulez-vous modifier les MEF des classes sélectionnées ?"},
    {"WinAffClasseConfirmerModifEtablissementClasse",
     "Voulez-vous changer l'établissement des classes sélectionnées ?"},
    {"WinAffClasseChangementEtablissementImpossible",
     "La classe %s vient de %s : son établissement ne sera pas changé. Voulez-vous changer "
     "celui des autres classes ?"},
    {"WinAffClasseChangementClassesEtablissementImpossible",
     "%d classes viennent de %s : leur établissement ne sera pas changé. Voulez-vous changer "
     "celui des autres classes ?"},
    {"WinAffClasseConseilsDeClasseDepositionnes", "Des conseils de classe ont été dépositionnés"},
    // Deletion.
    {"WinAffProfesseurSuppressionImpossible", "Suppression impossible"},
    {"WinAffClasseConfirmationSuppressionUneClasse_S", "Supprimer la classe %s ?"},
    {"WinAffClasseConfirmationSuppressionUnePartieDeClasse_S",
     "Supprimer la partie de classe %s ?"},
    {"WinAffClasseConfirmationSuppressionPlusieursClasses_D", "Supprimer les %d classes ?"},
    {"WinAffClasseConfirmationSuppressionAutresClasses_D", "Supprimer les %d autres classes ?"},
    {"WinAffClasseConfirmationSuppressionPlusieursPartiesDeClasses_D",
     "Supprimer les %d parties de classe ?"},
    {"WinAffClasseConfirmationSuppressionAutresPartiesDeClasses_D",
     "Supprimer les %d autres parties de classe ?"},
    {"WinAffClasseConfirmationSuppressionPlusieursClassesEtParties_D",
     "Supprimer les %d classes et parties de classe ?"},
    {"WinAffClasseConfirmationSuppressionAutresClassesEtParties_D",
     "Supprimer les %d autres classes et parties de classe ?"},
    {"WinAffClasseErreurSuppressionUneClasse_S", "La classe %s n'a pas pu être supprimée."},
    {"WinAffClasseErreurSuppressionUnePartieDeClasse_S",
     "La partie de classe %s n'a pas pu être supprimée."},
    {"WinAffClasseErreurSuppressionPlusieursClasses_D",
     "%d classes n'ont pas pu être supprimées."},
    {"WinAffClasseErreurSuppressionPlusieursPartiesDeClasses_D",
     "%d parties de classe n'ont pas pu être supprimées."},
    {"WinAffClasseErreurSuppressionPlusieursClassesEtParties_D",
     "%d classes et parties de classe n'ont pas pu être supprimées."},
    {"WinAffClasseRefClasseParRelationCoursRessourceDeCours", "des cours"},
    {"WinAffClasseRefClasseParRelationCoursRessourceDeConseilDeClasse",
     "des conseils de classe"},
    {"WinAffClasseRefClasseSuppressionPartieDeClasseImpossible",
     "une de ses parties qui ne peut être supprimée"},
    {"WinAffClasseRefPartieDeClasseParRelationCoursRessource", "des cours"},
    {"WinAffClasseSuppressionImpossibleUneClasseUnReferencement_S",
     "La classe %s ne peut être supprimée : elle est utilisée par $1."},
    {"WinAffClasseSuppressionImpossibleUneClasseDeuxReferencements_S",
     "La classe %s ne peut être supprimée : elle est utilisée par $1 et $2."},
    {"WinAffClasseSuppressionImpossibleUneClasseTroisReferencements_S",
     "La classe %s ne peut être supprimée : elle est utilisée par $1, $2 et $3."},
    {"WinAffClasseSuppressionImpossiblePlusieursClassesUnReferencement_DD",
     "%d classes sur %d ne peuvent être supprimées : elles sont utilisées par $1."},
    {"WinAffClasseSuppressionImpossiblePlusieursClassesDeuxReferencements_DD",
     "%d classes sur %d ne peuvent être supprimées : elles sont utilisées par $1 et $2."},
    {"WinAffClasseSuppressionImpossiblePlusieursClassesTroisReferencements_DD",
     "%d classes sur %d ne peuvent être supprimées : elles sont utilisées par $1, $2 et $3."},
    {"WinAffClasseSuppressionImpossibleToutesLesClassesUnReferencement",
     "Aucune de ces classes ne peut être supprimée : elles sont utilisées par $1."},
    {"WinAffClasseSuppressionImpossibleToutesLesClassesDeuxReferencements",
     "Aucune de ces classes ne peut être supprimée : elles sont utilisées par $1 et $2."},
    {"WinAffClasseSuppressionImpossibleToutesLesClassesTroisReferencements",
     "Aucune de ces classes ne peut être supprimée : elles sont utilisées par $1, $2 et $3."},
    {"WinAffClasseSuppressionImpossibleUnePartieDeClasseUnReferencement_S",
     "La partie de classe %s ne peut être supprimée : elle est utilisée par $1."},
    {"WinAffClasseSuppressionImpossibleUnePartieDeClasseDeuxReferencements_S",
     "La partie de classe %s ne peut être supprimée : elle est utilisée par $1 et $2."},
    {"WinAffClasseSuppressionImpossibleUnePartieDeClasseTroisReferencements_S",
     "La partie de classe %s ne peut être supprimée : elle est utilisée par $1, $2 et $3."},
    {"WinAffClasseSuppressionImpossiblePlusieursPartiesDeClassesUnReferencement_DD",
     "%d parties de classe sur %d ne peuvent être supprimées : elles sont utilisées par $1."},
    {"WinAffClasseSuppressionImpossiblePlusieursPartiesDeClassesDeuxReferencements_DD",
     "%d parties de classe sur %d ne peuvent être supprimées : elles sont utilisées par $1 et "
     "$2."},
    {"WinAffClasseSuppressionImpossiblePlusieursPartiesDeClassesTroisReferencements_DD",
     "%d parties de classe sur %d ne peuvent être supprimées : elles sont utilisées par $1, $2 "
     "et $3."},
    {"WinAffClasseSuppressionImpossibleToutesLesPartiesDeClassesUnReferencement",
     "Aucune de ces parties de classe ne peut être supprimée : elles sont utilisées par $1."},
    {"WinAffClasseSuppressionImpossibleToutesLesPartiesDeClassesDeuxReferencements",
     "Aucune de ces parties de classe ne peut être supprimée : elles sont utilisées par $1 et "
     "$2."},
    {"WinAffClasseSuppressionImpossibleToutesLesPartiesDeClassesTroisReferencements",
     "Aucune de ces parties de classe ne peut être supprimée : elles sont utilisées par $1, $2 "
     "et $3."},
    // Change of calendar.
    {"WinRessoModificationCalendriernécessiteModifClasse",
     "Ce changement de découpage entraîne celui de la classe"},
    {"WinRessoModificationCalendriernécessiteModifClasses",
     "Ce changement de découpage entraîne celui des classes "},
    {"WinRessoModificationCalendrierSuppressionDisponibilite",
     "Des indisponibilités hors des périodes du nouveau découpage seront supprimées."},
    {"WinRessoModificationCalendrierSuppressionDisponibiliteClasse",
     "Les indisponibilités de la classe hors des périodes du nouveau découpage seront "
     "supprimées."},
    {"WinRessoModificationCalendrierSuppressionDisponibiliteSelection",
     "Les indisponibilités des classes hors des périodes du nouveau découpage seront "
     "supprimées."},
    {"WinRessoModificationCalendrierConfirmezVous", "Confirmez-vous le changement ?"},
    {"WinRessoModificationCalendrierConfirmationModification", "Confirmez-vous le changement ?"},
    {"WinRessoModificationCalendrierConfirmationModifications", "Confirmez-vous les changements ?"},
    {"WinRessoModificationCalendrierConfirmationAutresClasses",
     "Voulez-vous changer le découpage des autres classes ?"},
    {"WinRessoModificationCalendrierImpossible", "Changement de découpage impossible"},
    {"WinRessoModificationCalendrierCoursClasseIncompatibles",
     "Des cours de la classe ne tiennent pas dans les périodes de ce découpage."},
    {"WinRessoModificationCalendrierEntraineModifClasse",
     "Ce changement de découpage entraînerait celui de la classe"},
    {"WinRessoModificationCalendrierEntraineModifClasses",
     "Ce changement de découpage entraînerait celui des classes "},
    {"WinRessoModificationCalendrierMaisCoursClasseIncompatibles",
     "mais des cours de cette classe ne tiennent pas dans les périodes de ce découpage."},
    {"WinRessoModificationCalendrierMaisCoursClassesIncompatibles",
     "mais des cours de ces classes ne tiennent pas dans les périodes de ce découpage."},
    {"WinRessoModificationCoursClasseIncompatible",
     "Des cours de la classe ne tiennent pas dans les périodes de ce découpage."},
    {"WinRessoModificationCoursClassesIncompatibles",
     "Des cours de ces classes ne tiennent pas dans les périodes de ce découpage."},
    {"WinRessoModificationClasseNecessiteModifClasse",
     "Le changement de découpage de la classe entraîne celui de la classe "},
    {"WinRessoModificationClasseNecessiteModifClasses",
     "Le changement de découpage de la classe entraîne celui des classes "},
    {"WinRessoModificationClassesNecessiteModifClasse",
     "Le changement de découpage des classes entraîne celui de la classe "},
    {"WinRessoModificationClassesNecessiteModifClasses",
     "Le changement de découpage des classes entraîne celui des classes "},
    {"WinRessoModificationMaisCoursClasseIncompatible",
     "Mais des cours de cette classe ne tiennent pas dans les périodes de ce découpage."},
    {"WinRessoModificationMaisCoursClassesIncompatibles",
     "Mais des cours de ces classes ne tiennent pas dans les périodes de ce découpage."},
    {"WinRessoModificationCalendrierCoursCertainesClassesIncompatibles",
     "Des cours de certaines classes ne tiennent pas dans les périodes de ce découpage"},
    {"WinRessoModificationAutresClassesNecessiteModifClasse",
     "Le changement des autres classes entraîne celui de la classe "},
    {"WinRessoModificationAutresClassesNecessiteModifClasses",
     "Le changement des autres classes entraîne celui des classes "},
    {"WinRessoModificationDesClassesNePeuventPasEtreModifiees",
     "Le découpage de certaines classes ne peut pas être changé "},
    {"WinAffClasseAffectationDuCalendrier", "Affectation du découpage"},
    {"WinAffClasseImpossiblePourLaClasse", "impossible pour la classe"},
    {"WinAffClassePourChangerLesClassesDeCalendrier",
     "Des périodes sont clôturées : pour changer le découpage des classes, passez par le menu "
     "Éditer."},
};

constexpr TBoutonsMessage Ok() { return TBoutonsMessage{mdbOk}; }

// Plain notice with a single OK button. The answer is ignored, so a caller that has to stop must
// return by itself.
void Informer(const std::string& texte, const std::string& titre = {}) {
  VclDialogue::AfficherMessage(true, texte, titre, gmInformation, Ok());
}

// The confirmation setting of the general preferences: shown or answered Yes.
bool Confirmer(const std::string& texte, const std::string& titre = {}) {
  // Anything but mrYes counts as a refusal, including closing the box by another way.
  return VclDialogue::AfficherMessage(true, texte, titre, gmConfirmation,
                                      BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes;
}

// The sound goes through a service that may not be installed; without it the edits simply stay
// silent.
void Bip() {
  if (Services.Bip) Services.Bip();
}

// Strips spaces at both ends, not tabs or other blanks. "  6A " gives d = 2 and a last position of
// 3, hence a length of 3 - 2 + 1 = 2 and "6A". A text made of spaces gives an empty one, which
// callers read as "nothing typed".
std::string Rogner(const std::string& t) {
  const auto d = t.find_first_not_of(' ');
  if (d == std::string::npos) return {};
  return t.substr(d, t.find_last_not_of(' ') - d + 1);
}

// Refresh used after an edit of one element and after a calendar change. The edits of a whole
// selection (establishment, MEF) call ActualiserAffichage themselves with other flags.
void Actualiser() { WinAffichage::ActualiserAffichage(true, 0, 0, 0); }

// A class that no longer exists gives an empty name, so messages can be built without testing for
// it first.
std::string NomClasse(std::uint32_t classe) {
  const TClasse* c = WinClasse::Unite().Vue().Si(classe);
  return c ? c->Nom.str() : std::string();
}

// A part named with its class.
std::string LibellePartie(std::uint32_t partie) {
  return WinPartieDeClasse::LibellePartieDeClasse(partie, 2);
}

std::string Noms(const TListe& classes) {
  std::string t;
  for (std::uint32_t c : classes) t.append(t.empty() ? "" : ", ").append(NomClasse(c));
  return t;
}

// Keeps the vector sorted and free of duplicates. Contient searches by halves and Retirer relies
// on Contient, so a list handed to either must have been built through this function, or be sorted
// in some other way.
void Inserer(TListe& v, std::uint32_t n) {
  const auto it = std::lower_bound(v.begin(), v.end(), n);
  if (it == v.end() || *it != n) v.insert(it, n);
}
bool Contient(const TListe& v, std::uint32_t n) { return std::binary_search(v.begin(), v.end(), n); }
// Set difference: v loses the numbers found in autres. It is autres that must be sorted; v keeps
// its own order.
void Retirer(TListe& v, const TListe& autres) {
  std::erase_if(v, [&](std::uint32_t n) { return Contient(autres, n); });
}

// A sorted list owned by the object, from and to a vector.
struct TListeTemporaire {
  // Bridge between the vectors used here and the TListeNumeros that the model's functions expect.
  // The destructor frees the list, which is why copying is forbidden: two copies would free the
  // same storage twice.
  TListeNumeros L{};
  explicit TListeTemporaire(const TListe& v) {
    Traces::InitialiserListe(L);
    for (std::uint32_t n : v) Traces::InsererTrie(n, L);
  }
  ~TListeTemporaire() { Traces::LibererListe(L); }
  TListeTemporaire(const TListeTemporaire&) = delete;
  TListeTemporaire& operator=(const TListeTemporaire&) = delete;
  TListe Vecteur() const {
    TListe v;
    // TListeNumeros counts from 1, unlike the vector it is copied to.
    for (std::uint32_t k = 1; k <= L.Nombre; ++k) v.push_back(L.Valeur(k));
    return v;
  }
};

}  // namespace

// ---- Creation and cells

std::uint32_t CreerClasseDeLaListe(TSourceClasses* source, const std::string& nom) {
  const std::string n = Rogner(nom);
  if (n.empty()) return 0;
  if (!WinClasse::CreerClasse(n)) {
    Bip();
    Informer(Traduire("FicRessoNomDejaDansListe"));
    return 0;
  }
  // The number is read from the current record straight after the creation, before the calls below
  // can move the unit to another record.
  const std::uint32_t classe = WinClasse::Unite().NumeroCourant();
  // The calendar of the displayed period: its own, or the first one when
  // the period is the full year or shared by several calendars.
  const std::uint32_t periode = WinDomaine::PeriodeSelectionnee;
  // 0 stands for "no calendar found yet" and leads to the fallback on the calendar of rank 1.
  std::uint32_t calendrier = 0;
  if (periode != 0 && periode != WinPeriode::NumeroPeriodeAnneeComplete() &&
      !WinPeriode::EstPeriodeCommune(periode)) {
    const std::vector<std::uint32_t> calendriers =
        WinRelationAlternancePeriodeCalendrier::ListerCalendriersDeLaPeriode(periode);
    if (!calendriers.empty()) calendrier = calendriers.front();
  }
  // Reached for the full year, for a shared period, for no selected period and for a period that
  // no calendar lists. If there is no calendar of rank 1 either, the class keeps what the creation
  // gave it.
  if (calendrier == 0) calendrier = WinCalendrier::NumeroCalendrierDeRang(1);
  if (calendrier != 0) WinClasse::ModifierCalendrierClasse(classe, calendrier);
  DefinirExtractionClasseDe(classe, true);
  // The source is optional: a caller that has no list to mark passes null and the class is created
  // all the same.
  if (source) {
    source->SignalerNouvelles();
    source->MarquerNouvelle(classe);
  }
  Actualiser();
  return classe;
}

// An element of the list packs two numbers: the part in the high 16 bits, the class in the low 16.
// 0x0003000C is part 3 of class 12, and 0x0000000C is class 12 itself. A part number of 0
// therefore means that the line is a class, and the edit goes to the class table instead of the
// parts table.
bool ModifierNomElement(std::uint32_t element, const std::string& nom) {
  const std::string n = Rogner(nom);
  const std::uint32_t partie = element >> 16;
  bool fait = false;
  if (partie != 0)
    fait = !n.empty() && WinPartieDeClasse::ModifierNomPartieDeClasse(partie, n);
  else
    fait = !n.empty() && WinClasse::ModifierNomClasse(element & 0xFFFF, n);
  // A blank name and a name refused by the model end the same way, with a beep, a message and
  // false, and the display is not refreshed.
  if (!fait) {
    Bip();
    Informer(Traduire("FicRessoNomDejaDansListe"));
    return false;
  }
  Actualiser();
  return true;
}

bool ModifierEffectifElement(std::uint32_t element, const std::string& texte) {
  // An empty text is 0.
  const std::string t = Rogner(texte);
  // " 28 " gives 28 and a blank text leaves 0, so clearing the cell resets the headcount. "-1" or
  // "abc" returns false at once with no message, before anything is written.
  std::int32_t effectif = 0;
  if (!t.empty() && (!TryStrToInt(t, effectif) || effectif < 0)) return false;
  const std::uint32_t partie = element >> 16;
  const bool fait = partie != 0
                        ? WinPartieDeClasse::ModifierEffectifPartieDeClasse(partie, effectif)
                        : WinClasse::ModifierEffectifClasse(element & 0xFFFF, effectif);
  if (fait) Actualiser();
  return fait;
}

// Lets the user pick a level from a list, then hands the row to ModifierNiveauClasse. Returns
// false without a list service, for an unknown class and on cancel.
bool ChoisirNiveauClasse(std::uint32_t classe) {
  const auto& choisir = WinAffRessource::ServicesModification.Choisir;
  if (!choisir || !WinClasse::Unite().Vue().Si(classe)) return false;
  WinAffRessource::TChoixParametre choix = WinAffRessource::ChoixNiveaux(
      Traduire("WinAffClasseNiveaux"), Traduire("WinAffRessourceNiveauParDefaut"));
  choix.TexteAnnuler = Traduire("WinAffClasseAnnuler");
  const std::uint32_t r = choisir(choix);
  // The answer counts rows from 1 and keeps 0 for a cancelled choice, while ModifierNiveauClasse
  // takes a row counted from 0: answer 1 becomes row 0. The upper bound rejects an answer beyond
  // the rows offered.
  return r >= 1 && r <= choix.NombreLignes && ModifierNiveauClasse(classe, r - 1);
}

// Sets the level of a class from a row of the level list, after asking whether its groups must
// follow. The question comes before the write because its answer is an argument of the setter.
bool ModifierNiveauClasse(std::uint32_t classe, std::uint32_t ligne) {
  if (!WinClasse::Unite().Vue().Si(classe)) return false;
  // A row for which no level is found falls back on the default level, so the class is not left
  // with level 0.
  std::uint32_t niveau = WinPrApp::ChercherNiveauParNumero(ligne);
  if (niveau == 0) niveau = WinNiveau::Unite().NumeroParDefaut();
  // The groups of the class and of its parts follow when the user wishes.
  bool dansGroupe = false;
  // The callbacks return true to end a walk and false to go on. Here one group is enough to
  // justify the question, so both walks stop at the first one found. The first argument tells what
  // the component is: 2 for a class, 3 for a part.
  WinRelationGroupeComposante::ParcourirGroupesDeLaComposante(2, classe, [&] {
    dansGroupe = true;
    return true;
  });
  WinPartieDeClasse::ParcourirPartiesDeLaClasse(classe, [&] {
    WinRelationGroupeComposante::ParcourirGroupesDeLaComposante(
        3, WinPartieDeClasse::Unite().NumeroCourant(), [&] {
          dansGroupe = true;
          return true;
        });
    return dansGroupe;
  });
  // The question is put only when there is a group to update. Answering No does not cancel the
  // edit: the class still takes the level and its groups keep theirs.
  const bool suivre = dansGroupe && Confirmer(Traduire("WinAffClasseRepercuterNiveauGroupes"));
  const bool fait = WinClasse::ModifierNiveauClasse(classe, niveau, suivre);
  if (fait) Actualiser();
  return fait;
}

// A blank text is accepted and clears the information, unlike a blank name.
bool ModifierInfosClasse(std::uint32_t classe, const std::string& texte) {
  const bool fait = WinClasse::ModifierInfosClasse(classe, Rogner(texte));
  if (fait) Actualiser();
  return fait;
}

bool BasculerHorsEnseignementPartie(std::uint32_t partie) {
  const TPartieDeClasse* p = WinPartieDeClasse::Unite().Vue().Si(partie);
  if (!p) return false;
  // The new value is the opposite of the stored one, read from the record before the setter runs.
  // The pointer is not used again after the write.
  const bool fait = WinPartieDeClasse::ModifierHorsEnseignementPartieDeClasse(partie, !p->HorsEnseignement);
  if (fait) Actualiser();
  return fait;
}

// ---- Principal teachers

// The class's teaching team as the meetings know it: its real teachers over
// the year, a teacher standing for several people left out.
std::vector<std::uint32_t> ListerEquipePedagogique(std::uint32_t classe) {
  // An unknown class gives an empty team, and the choice window then shows just its "none" row.
  std::vector<std::uint32_t> equipe;
  if (!WinClasse::Unite().Vue().Si(classe)) return equipe;
  // The model fills a list of its own type, so it is initialised first, copied into the vector and
  // then released.
  TListeNumeros liste{};
  Traces::InitialiserListe(liste);
  WinEquipePedagogique::ProfesseursDeLEquipePedagogique(WinRelationCoursRessource::Classe, classe,
                                                        liste, WinDomaine::AnneeComplete);
  for (std::uint32_t i = 1; i <= liste.Nombre; ++i) equipe.push_back(liste.Valeur(i));
  Traces::LibererListe(liste);
  return equipe;
}

// Builds the state edited by the choice window. The Ancien fields keep the teachers as stored, so
// that the validation can tell what changed and put back a teacher whose appointment is declined.
// "No teacher" is the number of the default teacher, not 0.
TChoixProfesseursPrincipaux PreparerChoixProfesseursPrincipaux(std::uint32_t classe) {
  TChoixProfesseursPrincipaux c;
  c.Classe = classe;
  const std::uint32_t aucun = WinProfesseur::NumeroProfesseurParDefaut();
  c.Premier = c.Second = c.AncienPremier = c.AncienSecond = aucun;
  if (const TClasse* k = WinClasse::Unite().Vue().Si(classe)) {
    c.Premier = c.AncienPremier = k->ProfPrincipal;
    c.Second = c.AncienSecond = k->ProfPrincipal2;
  }
  c.Equipe = ListerEquipePedagogique(classe);
  return c;
}

// The "none" number is excluded first. Without that test it would equal an empty slot and pass for
// a principal teacher.
bool TChoixProfesseursPrincipaux::EstPrincipal(std::uint32_t professeur) const {
  const std::uint32_t aucun = WinProfesseur::NumeroProfesseurParDefaut();
  return professeur != aucun && (professeur == Premier || professeur == Second);
}

// Toggles a row of the window: row 0 is "none" and row n is Equipe[n - 1]. Only the state in
// memory changes; nothing is written before the validation.
void TChoixProfesseursPrincipaux::Basculer(std::uint32_t ligne) {
  const std::uint32_t aucun = WinProfesseur::NumeroProfesseurParDefaut();
  if (ligne == 0) {
    Premier = Second = aucun;
    return;
  }
  if (ligne > Equipe.size()) return;
  const std::uint32_t p = Equipe[ligne - 1];
  // Unticking the first teacher moves the second up, so no gap is left: with A first and B second,
  // toggling A gives B first and nobody second.
  if (p == Premier) {
    Premier = Second;
    Second = aucun;
  } else if (p == Second) {
    Second = aucun;
  } else if (Premier == aucun) {
    // A newly ticked teacher takes the first free slot, the first one before the second. When both
    // are taken, ticking a third changes nothing: the user has to untick one beforehand.
    Premier = p;
  } else if (Second == aucun) {
    Second = p;
  }
}

// Makes a teacher a compulsory participant in the coming councils of the class. Returns false only
// when the user declines, and then nothing has been written. The number of councils that lost
// their place is added to depositionnes, not assigned, so that a caller can total two
// appointments.
bool NommerProfesseurPrincipal(std::uint32_t professeur, std::uint32_t classe,
                               std::int32_t& depositionnes) {
  // The councils of the class still to be held: a principal teacher sits
  // on them as a compulsory participant, which may clash with the councils
  // he already sits on (0x04) or his courses there (0x20).
  std::uint8_t problemes = 0;
  // When the service is set it answers in place of the model. In both cases problemes comes back
  // with the bits of the clashes found.
  const bool libre = ServicesEdition.TesterNomination
                         ? ServicesEdition.TesterNomination(professeur, classe, problemes)
                         : WinConseilDeClasse::ProfesseurSansConflitDansConseilsDeClasse(
                               professeur, classe, true, problemes, 0x24);
  // 0x24 is 0x04 and 0x20 together, the value used when nothing clashes. After a confirmed clash
  // it is narrowed to the bits reported: problemes = 0x04 gives traitement = 0x04. A problem
  // outside these two bits raises no question and leaves 0x24.
  std::uint8_t traitement = 0x24;
  if (!libre && (problemes & 0x24) != 0) {
    if (!Confirmer(Traduire("WinAffClasseConseilsDeClasseDepositionnes"))) return false;
    traitement = static_cast<std::uint8_t>(problemes & 0x24);
  }
  if (ServicesEdition.NommerDansConseils) {
    depositionnes += ServicesEdition.NommerDansConseils(professeur, classe, 1, traitement);
  } else {
    std::int32_t nombre = 0;
    WinConseilDeClasse::RendreProfesseurObligatoireDansConseilsDeClasse(professeur, classe, true,
                                                                        nombre, traitement);
    depositionnes += nombre;
  }
  return true;
}

// Writes the choice made in the window. Each changed slot first goes through the councils, which
// may ask the user, and only then are the teachers stored on the class. Returns true when a setter
// reports a change.
bool ValiderChoixProfesseursPrincipaux(const TChoixProfesseursPrincipaux& choix) {
  const std::uint32_t aucun = WinProfesseur::NumeroProfesseurParDefaut();
  const std::uint32_t classe = choix.Classe;
  if (!choix.Change() || !WinClasse::Unite().Vue().Si(classe)) return false;
  // Working copies, because a declined appointment replaces them with the former teacher. A choice
  // of nobody first and C second becomes C first and nobody second.
  std::uint32_t premier = choix.Premier, second = choix.Second;
  // The second alone becomes the first.
  if (premier == aucun && second != aucun) std::swap(premier, second);
  std::int32_t depositionnes = 0;
  // Emptying a slot seats nobody, so the councils are not consulted in that case. A declined
  // appointment gives the slot back to its former holder without abandoning the other slot.
  if (premier != choix.AncienPremier && premier != aucun &&
      !NommerProfesseurPrincipal(premier, classe, depositionnes))
    premier = choix.AncienPremier;
  if (second != choix.AncienSecond && second != aucun &&
      !NommerProfesseurPrincipal(second, classe, depositionnes))
    second = choix.AncienSecond;
  bool change = false;
  // Through the class's setters, so that the change is recorded as one of the class.
  if (premier != choix.AncienPremier)
    change |= WinClasse::ModifierProfPrincipalClasse(classe, premier);
  if (second != choix.AncienSecond) change |= WinClasse::ModifierProfPrincipal2Classe(classe, second);
  // One message covers both appointments, with the total accumulated over the two calls.
  if (depositionnes > 0)
    Informer(Traduire("WinAffClasseConseilsDeClasseDepositionnes") + " (" +
             IntToStr(depositionnes) + ")");
  if (change) Actualiser();
  return change;
}

// Opens the teaching team as a list with tick marks and validates the result. The callbacks below
// capture choix by reference, so they are valid only while this function runs: the choice service
// must not keep them after it returns.
bool ChoisirProfesseursPrincipaux(std::uint32_t classe) {
  const auto& choisir = WinAffRessource::ServicesModification.Choisir;
  if (!choisir || !WinClasse::Unite().Vue().Si(classe)) return false;
  TChoixProfesseursPrincipaux choix = PreparerChoixProfesseursPrincipaux(classe);
  WinAffRessource::TChoixParametre p;
  p.Titre = Traduire("WinAffClasseEquipePedagogique");
  p.TexteAnnuler = Traduire("WinAffClasseAnnuler");
  p.Colonnes = {{"1", 40}, {"2", 235}};
  // One more row than the team, for the "none" row at the top. This is why the callbacks read
  // Equipe[ligne - 1].
  p.NombreLignes = static_cast<std::uint32_t>(choix.Equipe.size()) + 1;
  p.Texte = [&choix](std::uint32_t ligne, std::size_t colonne) -> std::string {
    // Column 0 holds the tick mark drawn from Marque, so it has no text.
    if (colonne == 0) return {};
    if (ligne == 0) return Traduire("WinAffClasseAucun");
    return ligne <= choix.Equipe.size() ? WinProfesseur::LibelleProfesseur(choix.Equipe[ligne - 1], 5)
                                        : std::string();
  };
  // Row 0 is marked when the class has none.
  p.Marque = [&choix](std::uint32_t ligne, std::size_t colonne) -> std::uint8_t {
    if (colonne != 0) return 0;
    if (ligne == 0) return !choix.EstPrincipal(choix.Premier) && !choix.EstPrincipal(choix.Second);
    return ligne <= choix.Equipe.size() && choix.EstPrincipal(choix.Equipe[ligne - 1]);
  };
  // The window asks for the marks again from the same state, so a toggle that moves the second
  // teacher up shows on both rows.
  p.Basculer = [&choix](std::uint32_t ligne) { choix.Basculer(ligne); };
  // Cancelled, or validated with no row chosen: nothing written.
  if (choisir(p) == 0) return false;
  return ValiderChoixProfesseursPrincipaux(choix);
}

// ---- Establishments

std::uint32_t EtablissementValide(std::int32_t ligneSelectionnee, std::uint32_t preselection) {
  // No row selected: the establishment given beforehand stays, never the
  // record that an empty rank would name.
  if (ligneSelectionnee < 1) return preselection;
  // Ranks start at 1 here. A rank that names no record gives 0, and the establishment given
  // beforehand is kept then as well.
  const std::uint32_t n = Xi::NumeroAuRang(WinEtablissement::Unite().Handle(),
                                           static_cast<std::uint32_t>(ligneSelectionnee), 3);
  return n != 0 ? n : preselection;
}

// Changes the establishment of a single class. Refused without a message when the class is
// unknown, has a GEP division, or when no choice service is installed.
bool ModifierEtablissementClasse(std::uint32_t classe) {
  const TClasse* c = WinClasse::Unite().Vue().Si(classe);
  if (!c || c->DivisionGEP != 0 || !ServicesEdition.ChoisirEtablissement) return false;
  // Goes into the choice as the preselected establishment and comes back as the one chosen,
  // through the same variable.
  std::uint32_t etablissement = c->Etablissement;
  if (!ServicesEdition.ChoisirEtablissement(etablissement, Traduire("WinAffClasseChoixEtablissement")))
    return false;
  const bool fait = WinClasse::ModifierEtablissementClasse(classe, etablissement);
  if (fait) Actualiser();
  return fait;
}

// The same edit for the whole selection. The classes are first split into those that may change
// and those held by a GEP division, then the user picks one establishment and confirms once for
// all. With 5 and 9 selected and 9 held by GEP, gardees is {5}, refusees is 1, and the question
// names class 9.
void ChangerEtablissementClasses() {
  TListe gardees;
  std::uint32_t refusees = 0;
  std::string premierRefuse;
  const TListeNumeros& s = WinAffichage::InfosListe(3).Selection;
  for (std::uint32_t k = 1; k <= s.Nombre; ++k) {
    // A value above 0xFFFF carries a part number in its high half. Parts have no establishment of
    // their own to change here, so those lines are skipped.
    if (s.Valeur(k) > 0xFFFF) continue;
    const TClasse* c = WinClasse::Unite().Vue().Si(s.Valeur(k));
    if (!c) continue;
    if (c->DivisionGEP == 0) {
      Inserer(gardees, s.Valeur(k));
    } else {
      // The name is kept for the first refused class only, since it serves only in the text for
      // exactly one refusal; beyond that the text gives a count.
      if (refusees++ == 0) premierRefuse = c->Nom.str();
    }
  }
  // Also reached when the selection holds no class at all, for instance when it contains nothing
  // but parts.
  if (gardees.empty()) {
    Informer(Traduire("WinAffClasseChangementEtablissementImpossibleAucuneClasse"));
    return;
  }
  // The list is not empty here and its classes were all found above, so the record can be read
  // without a test. As gardees is sorted, the preselection comes from the class with the lowest
  // number.
  std::uint32_t etablissement = WinClasse::Unite().Vue().Si(gardees.front())->Etablissement;
  if (!ServicesEdition.ChoisirEtablissement ||
      !ServicesEdition.ChoisirEtablissement(etablissement, Traduire("WinAffClasseChoixEtablissement")))
    return;
  // The choice itself is already made; this question warns about the classes left aside. Declining
  // it leaves every establishment as it was.
  std::string texte;
  if (refusees == 0)
    texte = Traduire("WinAffClasseConfirmerModifEtablissementClasse");
  else if (refusees == 1)
    texte = TraduireFormat("WinAffClasseChangementEtablissementImpossible", premierRefuse, "GEP");
  else
    texte = TraduireFormat("WinAffClasseChangementClassesEtablissementImpossible",
                           static_cast<std::int32_t>(refusees), "GEP");
  if (!Confirmer(texte)) return;
  TListeTemporaire liste(gardees);
  WinClasse::ModifierEtablissementClasses(liste.L, etablissement);
  WinAffichage::ActualiserAffichage(true, 1, 1, 0);
}

// The classes of the selection, in its order. Part lines and classes that no longer exist are left
// out, so the result may be empty even with lines selected.
std::vector<std::uint32_t> ClassesDeLaSelection() {
  TListe classes;
  const TListeNumeros& s = WinAffichage::InfosListe(3).Selection;
  for (std::uint32_t k = 1; k <= s.Nombre; ++k)
    if (s.Valeur(k) <= 0xFFFF && WinClasse::Unite().Vue().Si(s.Valeur(k)))
      classes.push_back(s.Valeur(k));
  return classes;
}

// Applies the ticked formations. Confirmation is asked only from two classes up; for a single one
// the choice window is enough. The display is refreshed only when Appliquer reports success.
bool ValiderChoixMEF(const TListeSelectionMef& choix) {
  if (choix.Classes().empty()) return false;
  if (choix.Classes().size() > 1 && !Confirmer(Traduire("WinAffClasseConfirmerModifMEFClasse")))
    return false;
  if (!choix.Appliquer()) return false;
  WinAffichage::ActualiserAffichage(true, 1, 0, 0);
  return true;
}

bool AffecterMEFSelection() {
  const auto& choisir = WinAffRessource::ServicesModification.Choisir;
  // Holds the formations together with the classes they concern, and each row's state. The
  // callbacks below work on it by reference, and nothing reaches the classes before
  // ValiderChoixMEF.
  TListeSelectionMef choix(ClassesDeLaSelection());
  if (!choisir || choix.Classes().empty()) return false;
  WinAffRessource::TChoixParametre p;
  p.Titre = Traduire("WinAffClasseSelectionnerMEF");
  p.TexteAnnuler = Traduire("WinAffClasseAnnuler");
  p.Colonnes = {{"1", 24}, {"2", 70}, {"3", 190}};
  // The extra row is "none", at index 0; row n shows choix.Selection(n - 1).
  p.NombreLignes = static_cast<std::uint32_t>(choix.Nombre()) + 1;
  p.Texte = [&choix](std::uint32_t ligne, std::size_t colonne) -> std::string {
    if (colonne == 0) return {};
    if (ligne == 0) return colonne == 2 ? Traduire("FicRessoAucun") : std::string();
    if (ligne > choix.Nombre()) return {};
    // A formation whose record cannot be found leaves its cells blank.
    const TMEF* m = WinMEF::Unite().Vue().Si(choix.Selection(ligne - 1).MEF);
    if (!m) return {};
    // The long label: a formation made by hand has no short one.
    return colonne == 1 ? m->Code.str() : m->LibelleLong.str();
  };
  // Row 0 marked when no class follows any formation; a formation followed
  // by every class checked, by some of them half-checked.
  p.Marque = [&choix](std::uint32_t ligne, std::size_t colonne) -> std::uint8_t {
    if (colonne != 0) return 0;
    if (ligne == 0) return choix.AucunMEFLie() ? 1 : 0;
    if (ligne > choix.Nombre()) return 0;
    // Three states become three marks: 1 for all the classes, 2 for some of them, 0 for none.
    const std::uint8_t etat = choix.Selection(ligne - 1).Etat;
    return etat == MefLieATout ? 1 : etat == MefLieAQuelques ? 2 : 0;
  };
  // Row 0 unties every formation at once; the other rows let the selection cycle its own state.
  p.Basculer = [&choix](std::uint32_t ligne) {
    if (ligne == 0)
      choix.FixerEtats(MefLieAAucun);
    else if (ligne <= choix.Nombre())
      choix.Selection(ligne - 1).Basculer();
  };
  if (choisir(p) == 0) return false;
  return ValiderChoixMEF(choix);
}

// ---- Deletion

namespace {

// A kind of deletion: the table, the uses that block it and their names,
// the three families of refusal formats (one, several with some left, all),
// each as (one use, two, three or more).
struct TGenreSuppression {
  // A function rather than a reference, so the table is fetched when a deletion runs and not while
  // these constants are being initialised.
  TUniteTable& (*Unite)();
  // The uses that block a deletion, one bit each. A new blocking use needs its bit here, a
  // DernierBit at least as high so that Composer reaches it, and a text in NomReference.
  std::uint32_t Masque;
  int DernierBit;
  std::string (*NomReference)(int bit);
  std::string (*Nom)(std::uint32_t numero);
  std::array<const char*, 3> Un, Plusieurs, Tous;
};

// Gives the wording that replaces $1, $2 or $3 in a refusal. The bit numbers are those returned by
// Utilisations for the table of classes; the parts have their own numbering below.
std::string NomReferenceClasse(int bit) {
  switch (bit) {
    case 11: return Traduire("WinAffClasseRefClasseParRelationCoursRessourceDeCours");
    case 12: return Traduire("WinAffClasseRefClasseParRelationCoursRessourceDeConseilDeClasse");
    case 20: return Traduire("WinAffClasseRefClasseSuppressionPartieDeClasseImpossible");
    default: return {};
  }
}
std::string NomReferencePartie(int bit) {
  return bit == 2 ? Traduire("WinAffClasseRefPartieDeClasseParRelationCoursRessource")
                  : std::string();
}

// 0x101801 keeps bits 0, 11, 12 and 20. The last three are those named by NomReferenceClasse:
// courses, class councils, and a part that cannot be deleted.
const TGenreSuppression SuppressionClasses{
    []() -> TUniteTable& { return WinClasse::Unite(); }, 0x101801, 22, &NomReferenceClasse, &NomClasse,
    {"WinAffClasseSuppressionImpossibleUneClasseUnReferencement_S",
     "WinAffClasseSuppressionImpossibleUneClasseDeuxReferencements_S",
     "WinAffClasseSuppressionImpossibleUneClasseTroisReferencements_S"},
    {"WinAffClasseSuppressionImpossiblePlusieursClassesUnReferencement_DD",
     "WinAffClasseSuppressionImpossiblePlusieursClassesDeuxReferencements_DD",
     "WinAffClasseSuppressionImpossiblePlusieursClassesTroisReferencements_DD"},
    {"WinAffClasseSuppressionImpossibleToutesLesClassesUnReferencement",
     "WinAffClasseSuppressionImpossibleToutesLesClassesDeuxReferencements",
     "WinAffClasseSuppressionImpossibleToutesLesClassesTroisReferencements"}};
// Mask 5 keeps bits 0 and 2; bit 2, the courses, is the one that NomReferencePartie names.
const TGenreSuppression SuppressionParties{
    []() -> TUniteTable& { return WinPartieDeClasse::Unite(); }, 5, 6, &NomReferencePartie, &LibellePartie,
    {"WinAffClasseSuppressionImpossibleUnePartieDeClasseUnReferencement_S",
     "WinAffClasseSuppressionImpossibleUnePartieDeClasseDeuxReferencements_S",
     "WinAffClasseSuppressionImpossibleUnePartieDeClasseTroisReferencements_S"},
    {"WinAffClasseSuppressionImpossiblePlusieursPartiesDeClassesUnReferencement_DD",
     "WinAffClasseSuppressionImpossiblePlusieursPartiesDeClassesDeuxReferencements_DD",
     "WinAffClasseSuppressionImpossiblePlusieursPartiesDeClassesTroisReferencements_DD"},
    {"WinAffClasseSuppressionImpossibleToutesLesPartiesDeClassesUnReferencement",
     "WinAffClasseSuppressionImpossibleToutesLesPartiesDeClassesDeuxReferencements",
     "WinAffClasseSuppressionImpossibleToutesLesPartiesDeClassesTroisReferencements"}};

// The names of the uses found, composed by one of the three formats.
std::string Composer(const TGenreSuppression& g, const std::array<const char*, 3>& cles,
                     std::uint32_t bits) {
  // The template is picked by the number of uses added. For bits 0x1800, bits 11 and 12 are set,
  // so the two-use text is taken with "des cours" as $1 and "des conseils de classe" as $2. The %s
  // and %d are still in the result, for Refuser to fill.
  TypeChaineComposee c;
  ChaineComposee::Initialiser(Traduire(cles[0]), Traduire(cles[1]), Traduire(cles[2]), c);
  for (int b = 0; b <= g.DernierBit; ++b)
    if ((bits & (1u << b)) != 0) ChaineComposee::Ajouter(g.NomReference(b), c);
  return ChaineComposee::Texte(c);
}

// The records still used taken out of the list (those gone dropped); the refusal.
std::string Refuser(const TGenreSuppression& g, TListe& liste) {
  std::uint32_t bits = 0, refuses = 0, dernier = 0;
  // Walks backwards because it erases on the way: removing item k does not shift the items still
  // to be visited.
  for (std::size_t k = liste.size(); k-- > 0;) {
    const std::uint32_t n = liste[k];
    std::uint32_t usages = 0;
    // Utilisations works on the current record, so it is called while the unit is placed on n. A
    // false result means that the record is gone.
    const bool existe = UniteTable::SurLArticle(g.Unite(), n, [&] {
      usages = g.Unite().Utilisations(g.Masque);
      return true;
    });
    if (existe && usages == 0) continue;
    liste.erase(liste.begin() + static_cast<std::ptrdiff_t>(k));
    // A record already gone is dropped silently: it counts neither as refused nor in the total
    // shown.
    if (!existe) continue;
    bits |= usages;
    ++refuses;
    dernier = n;
  }
  if (refuses == 0) return {};
  // The three families differ by their arguments: a name for one refusal, two counts when some
  // records remain, none when all are refused. Five classes with two refused leave three in the
  // list, so the text reads 2 out of 2 + 3 = 5.
  if (refuses == 1) return Format(Composer(g, g.Un, bits), g.Nom(dernier));
  if (!liste.empty())
    return Format(Composer(g, g.Plusieurs, bits), static_cast<std::int32_t>(refuses),
                  static_cast<std::int32_t>(refuses + liste.size()));
  return Composer(g, g.Tous, bits);
}

}  // namespace

// First step of a deletion: splits the list lines into classes and parts. 0x0003000C goes to the
// parts as 3 and its class number is dropped; 12 goes to the classes. Both lists come out sorted
// and without duplicates.
void PreparerSuppressionClasses(const TListeNumeros& elements, TSuppressionClasses& s) {
  s = {};
  for (std::uint32_t k = 1; k <= elements.Nombre; ++k) {
    const std::uint32_t e = elements.Valeur(k);
    if (e > 0xFFFF)
      Inserer(s.Parties, e >> 16);
    else
      Inserer(s.Classes, e);
  }
}

// This step and the next one must run before ConfirmerSuppressionClasses: they shorten the lists
// it counts and write the refusals it shows.
void RetirerClassesReferencees(TSuppressionClasses& s) {
  s.RefusClasses = Refuser(SuppressionClasses, s.Classes);
}

void RetirerPartiesReferencees(TSuppressionClasses& s) {
  s.RefusParties = Refuser(SuppressionParties, s.Parties);
}

// Shows refusals and question in a single box. The answer is both returned and kept in s.Confirme.
// When nothing is left to delete, the refusals are shown as a notice and the result is false.
bool ConfirmerSuppressionClasses(TSuppressionClasses& s) {
  std::string texte = s.RefusClasses;
  if (!s.RefusParties.empty()) texte.append(texte.empty() ? "" : "\n").append(s.RefusParties);
  const auto c = static_cast<std::int32_t>(s.Classes.size()),
             p = static_cast<std::int32_t>(s.Parties.size()), n = c + p;
  // Taken before the question is appended, as it also selects the wording: after a refusal the
  // texts speak of the "other" classes or parts.
  const bool refus = !texte.empty();
  if (n == 0) {
    if (refus) Informer(texte, Traduire("WinAffProfesseurSuppressionImpossible"));
    s.Confirme = false;
    return false;
  }
  if (refus) texte += "\n";
  // With one element left, exactly one of the two lists has an item, so the index 0 used in each
  // branch exists. For more, the text depends on whether parts, classes or both remain: 2 classes
  // and 1 part give the mixed text with n = 3.
  if (n == 1)
    texte += c == 1 ? TraduireFormat("WinAffClasseConfirmationSuppressionUneClasse_S",
                                     NomClasse(s.Classes[0]))
                    : TraduireFormat("WinAffClasseConfirmationSuppressionUnePartieDeClasse_S",
                                     LibellePartie(s.Parties[0]));
  else if (c == 0)
    texte += TraduireFormat(refus ? "WinAffClasseConfirmationSuppressionAutresPartiesDeClasses_D"
                                  : "WinAffClasseConfirmationSuppressionPlusieursPartiesDeClasses_D",
                            p);
  else if (p != 0)
    texte += TraduireFormat(refus ? "WinAffClasseConfirmationSuppressionAutresClassesEtParties_D"
                                  : "WinAffClasseConfirmationSuppressionPlusieursClassesEtParties_D",
                            n);
  else
    texte += TraduireFormat(refus ? "WinAffClasseConfirmationSuppressionAutresClasses_D"
                                  : "WinAffClasseConfirmationSuppressionPlusieursClasses_D",
                            c);
  s.Confirme = Confirmer(texte);
  return s.Confirme;
}

// Runs the whole deletion: split, refusals, confirmation, removal, report. Returns true when at
// least one record was deleted, even if others stayed.
bool SupprimerElementsClasses(const TListeNumeros& elements) {
  TSuppressionClasses s;
  PreparerSuppressionClasses(elements, s);
  RetirerClassesReferencees(s);
  RetirerPartiesReferencees(s);
  // Counted after the refused records were taken out, so it covers just what the user is asked to
  // confirm. It is compared with the failures at the end.
  const std::size_t demandes = s.Classes.size() + s.Parties.size();
  if (!ConfirmerSuppressionClasses(s)) {
    WinAffichage::ActualiserAffichage(true, 0, 0, 0);
    return false;
  }
  TListeTemporaire parties(s.Parties), classes(s.Classes);
  // Parts go first, so a class selected along with its parts is handled once they have been dealt
  // with.
  WinPartieDeClasse::Unite().SupprimerListe(parties.L);
  WinClasse::Unite().SupprimerListe(classes.L);
  // SupprimerListe leaves in the list the records it could not delete, which is how the failures
  // are known.
  const TListe restantes = classes.Vecteur(), restantesParties = parties.Vecteur();
  const std::size_t echecs = restantes.size() + restantesParties.size();
  if (echecs != 0) {
    // What stayed becomes the selection, so that the user sees it.
    TypeInfosListe& i = WinAffichage::InfosListe(3);
    // The selection is overwritten here, and elements may be that very list, since
    // SupprimerClassesSelectionnees passes it by reference. Nothing below may read elements any
    // more.
    Traces::ViderListe(i.Selection);
    for (std::uint32_t c : restantes) Traces::InsererTrie(c, i.Selection);
    // A part goes back to its packed form, with the class in the low half: part 3 of class 12
    // gives 12 + (3 << 16) = 0x0003000C.
    for (std::uint32_t p : restantesParties)
      if (const TPartieDeClasse* r = WinPartieDeClasse::Unite().Vue().Si(p))
        Traces::InsererTrie(r->Classe + (p << 16), i.Selection);
    if (i.Liste) i.Liste->AppliquerSelection(i.Selection);
    // One failure is named; several are counted, with a text for parts alone, for both kinds or
    // for classes alone.
    if (echecs == 1)
      Informer(restantes.size() == 1
                   ? TraduireFormat("WinAffClasseErreurSuppressionUneClasse_S", NomClasse(restantes[0]))
                   : TraduireFormat("WinAffClasseErreurSuppressionUnePartieDeClasse_S",
                                    LibellePartie(restantesParties[0])));
    else if (restantes.empty())
      Informer(TraduireFormat("WinAffClasseErreurSuppressionPlusieursPartiesDeClasses_D",
                              static_cast<std::int32_t>(echecs)));
    else if (!restantesParties.empty())
      Informer(TraduireFormat("WinAffClasseErreurSuppressionPlusieursClassesEtParties_D",
                              static_cast<std::int32_t>(echecs)));
    else
      Informer(TraduireFormat("WinAffClasseErreurSuppressionPlusieursClasses_D",
                              static_cast<std::int32_t>(echecs)));
  }
  WinAffichage::ActualiserAffichage(true, 0, 0, 0);
  // A confirmed request holds at least one element, so this is false only when all of them failed.
  return echecs < demandes;
}

bool SupprimerClassesSelectionnees() {
  return SupprimerElementsClasses(WinAffichage::InfosListe(3).Selection);
}

// ---- Change of calendar

namespace {

// True when courses of the class would not fit the periods of the calendar. This is what forbids a
// change, whereas lost unavailabilities only call for a confirmation.
bool Incompatible(std::uint32_t classe, std::uint32_t calendrier) {
  return WinClasse::ClasseToucheeParCalendrier(classe, calendrier);
}

bool DisponibilitesSupprimees(std::uint32_t classe, std::uint32_t calendrier) {
  return ServicesEdition.DisponibilitesSupprimees
             ? ServicesEdition.DisponibilitesSupprimees(classe, calendrier)
             : WinDisponibilite::DisponibilitesSupprimeesParCalendrier(classe, calendrier);
}

// The classes of the groups that hold the class or one of its parts.
TListe ClassesDesGroupes(std::uint32_t classe) {
  TListe groupes, classes;
  // Shared by the walks over the class and over its parts. Returning false makes the walk go on,
  // and Inserer absorbs a group met twice.
  auto noter = [&] {
    Inserer(groupes, WinGroupe::Unite().NumeroCourant());
    return false;
  };
  WinRelationGroupeComposante::ParcourirGroupesDeLaComposante(2, classe, noter);
  // The parts are gathered before their groups are visited, so that one walk is over before the
  // next begins and neither depends on the other's current record.
  TListe parties;
  WinPartieDeClasse::ParcourirPartiesDeLaClasse(classe, [&] {
    parties.push_back(WinPartieDeClasse::Unite().NumeroCourant());
    return false;
  });
  for (std::uint32_t p : parties) WinRelationGroupeComposante::ParcourirGroupesDeLaComposante(3, p, noter);
  for (std::uint32_t g : groupes)
    WinRelationGroupeComposante::ParcourirClassesDuGroupe(g, [&] {
      Inserer(classes, WinClasse::Unite().NumeroCourant());
      return false;
    });
  return classes;
}

// The classes sharing a teaching course with the classes.
TListe ClassesDesCoursCommuns(const TListe& classes) {
  TListeTemporaire source(classes);
  TListeTemporaire resultat({});
  WinClasse::AjouterClassesDesCoursDesClasses(source.L, resultat.L);
  return resultat.Vecteur();
}

// The classes aligned with this one in the forecast. The answer of the service is inserted one by
// one, because the callers need a sorted list.
TListe Alignees(std::uint32_t classe) {
  TListe v;
  if (ServicesEdition.ClassesAlignees) {
    for (std::uint32_t c : ServicesEdition.ClassesAlignees(classe)) Inserer(v, c);
  } else {
    // The walk moves the unit of classes to read its current number; the guard covers that
    // position for the time of the walk.
    TGardePosition garde(WinClasse::Unite());
    WinServicePrev::ParcourirClassesAligneesAvecLaClasse(classe, [&] {
      Inserer(v, WinClasse::Unite().NumeroCourant());
      return false;
    });
  }
  return v;
}

void RompreAlignement(std::uint32_t classe, std::uint32_t autre) {
  if (ServicesEdition.RompreAlignement)
    ServicesEdition.RompreAlignement(classe, autre);
  else
    WinServicePrev::RompreAlignement(classe, autre);
}

// The classes a set drags through its groups and its shared courses, less
// those excluded.
TListe Voisines(const TListe& courant, const TListe& exclues) {
  TListe nouvelles;
  for (std::uint32_t c : courant)
    for (std::uint32_t n : ClassesDesGroupes(c)) Inserer(nouvelles, n);
  Retirer(nouvelles, exclues);
  TListe base = courant;
  for (std::uint32_t n : nouvelles) Inserer(base, n);
  for (std::uint32_t n : ClassesDesCoursCommuns(base)) Inserer(nouvelles, n);
  // Needed a second time: the shared courses may bring back excluded classes, among them the
  // starting ones.
  Retirer(nouvelles, exclues);
  return nouvelles;
}

// A forecast partner and the classes it drags: false when one of them
// cannot take the calendar.
bool AjouterClassesLieesParService(std::uint32_t calendrier, std::uint32_t classe,
                                   std::uint32_t partenaire, TImpactCalendrier& i) {
  // The partner is recorded at once and taken back if the spread fails. The classes it drags wait
  // in rassemblees until the end, so a failure leaves none of them in the impact.
  Inserer(i.ClassesServiceEntrainees, partenaire);
  TListe courant{partenaire}, rassemblees;
  // Repeats until a pass finds nobody new. Each class found joins rassemblees and is excluded from
  // later passes, so the loop ends. For partner 7 aligned with 8, which shares a course with 9,
  // the first pass finds {8, 9} and the second finds nothing; 7, 8 and 9 are then all carried
  // along.
  for (;;) {
    TListe exclues = i.ClassesEntrainees;
    for (std::uint32_t n : i.ClassesServiceEntrainees) Inserer(exclues, n);
    for (std::uint32_t n : rassemblees) Inserer(exclues, n);
    Inserer(exclues, classe);
    Inserer(exclues, partenaire);
    TListe nouvelles;
    for (std::uint32_t c : courant)
      for (std::uint32_t n : Alignees(c)) Inserer(nouvelles, n);
    Retirer(nouvelles, exclues);
    // The starting classes go back in, so that their own groups and shared courses are followed
    // together with those of their aligned classes. They leave exclues2 for that purpose and are
    // taken out again at the end of the pass.
    for (std::uint32_t c : courant) Inserer(nouvelles, c);
    TListe exclues2 = exclues;
    Retirer(exclues2, courant);
    for (std::uint32_t n : Voisines(nouvelles, exclues2)) Inserer(nouvelles, n);
    Retirer(nouvelles, exclues2);
    Retirer(nouvelles, courant);
    for (std::uint32_t n : nouvelles)
      if (Incompatible(n, calendrier)) {
        // One class unable to follow is enough to give up the partner. It moves to the blocked
        // list, which leads to breaking the alignment and not to refusing the change.
        Inserer(i.ClassesServiceBloquees, partenaire);
        std::erase(i.ClassesServiceEntrainees, partenaire);
        return false;
      }
    if (nouvelles.empty()) break;
    for (std::uint32_t n : nouvelles) Inserer(rassemblees, n);
    courant = nouvelles;
  }
  for (std::uint32_t n : rassemblees) Inserer(i.ClassesServiceEntrainees, n);
  return true;
}

}  // namespace

// Works out what giving this calendar to the class would entail, without writing anything. Groups
// and shared courses are binding: a class linked that way which cannot follow makes the change
// impossible. Forecast alignments are not: a partner that cannot follow is just listed as blocked.
// An unknown class, or one already on this calendar, gives an empty impact.
void CalculerImpactCalendrier(std::uint32_t calendrier, std::uint32_t classe, TImpactCalendrier& i) {
  i = {};
  const TClasse* c = WinClasse::Unite().Vue().Si(classe);
  if (!c || c->Calendrier == calendrier) return;
  i.SuppressionDisponibilites = DisponibilitesSupprimees(classe, calendrier);
  // The class itself cannot take the calendar. ClassesIncompatibles stays empty in this case, and
  // TexteImpactCalendrier and ModifierCalendrierClasses rely on that to tell it from a refusal
  // caused by a linked class.
  if (Incompatible(classe, calendrier)) {
    i.Possible = false;
    i.SuppressionDisponibilites = false;
    return;
  }
  // The classes linked through groups and shared courses, step by step.
  TListe courant{classe};
  // Spreads outwards from the class, one ring of neighbours at a time. The rings already found are
  // excluded, so the loop ends when a ring is empty.
  for (;;) {
    TListe exclues = i.ClassesEntrainees;
    for (std::uint32_t n : courant) Inserer(exclues, n);
    Inserer(exclues, classe);
    const TListe nouvelles = Voisines(courant, exclues);
    // The spread goes on after an incompatible class, so that the message can name them all. Those
    // classes also enter ClassesEntrainees, which is therefore complete but not applicable when
    // Possible is false.
    for (std::uint32_t n : nouvelles)
      if (Incompatible(n, calendrier)) {
        Inserer(i.ClassesIncompatibles, n);
        i.Possible = false;
      }
    if (nouvelles.empty()) break;
    for (std::uint32_t n : nouvelles) Inserer(i.ClassesEntrainees, n);
    courant = nouvelles;
  }
  // A refused change deletes nothing, so the warning about unavailabilities is cleared, and the
  // forecast partners are not examined.
  if (!i.Possible) {
    i.SuppressionDisponibilites = false;
    return;
  }
  for (std::uint32_t n : i.ClassesEntrainees)
    i.SuppressionDisponibilites = i.SuppressionDisponibilites || DisponibilitesSupprimees(n, calendrier);
  // The forecast partners of the class and of the classes it drags.
  TListe partenaires = Alignees(classe);
  for (std::uint32_t n : i.ClassesEntrainees)
    for (std::uint32_t p : Alignees(n)) Inserer(partenaires, p);
  std::erase(partenaires, classe);
  Retirer(partenaires, i.ClassesEntrainees);
  for (std::uint32_t p : partenaires) {
    // An earlier partner may already have brought this one along; a second pass from it would add
    // nothing.
    if (Contient(i.ClassesServiceEntrainees, p)) continue;
    if (Incompatible(p, calendrier))
      Inserer(i.ClassesServiceBloquees, p);
    else
      AjouterClassesLieesParService(calendrier, classe, p, i);
  }
  // Done last, since partners may have added classes of their own. One class losing
  // unavailabilities is enough for the warning.
  for (std::uint32_t n : i.ClassesServiceEntrainees)
    i.SuppressionDisponibilites = i.SuppressionDisponibilites || DisponibilitesSupprimees(n, calendrier);
}

// Words the impact for the user. An empty text means that nothing needs asking: no other class
// follows and no unavailability is lost.
std::string TexteImpactCalendrier(const TImpactCalendrier& i, std::uint32_t classe) {
  (void)classe;
  if (!i.Possible) {
    const std::size_t n = i.ClassesIncompatibles.size();
    // No incompatible class listed while the change is impossible: the courses at fault are those
    // of the class itself.
    if (n == 0) return Traduire("WinRessoModificationCalendrierCoursClasseIncompatibles");
    if (n == 1)
      return Traduire("WinRessoModificationCalendrierEntraineModifClasse") + " " +
             NomClasse(i.ClassesIncompatibles[0]) + "\n" +
             Traduire("WinRessoModificationCalendrierMaisCoursClasseIncompatibles");
    return Traduire("WinRessoModificationCalendrierEntraineModifClasses") +
           Noms(i.ClassesIncompatibles) + ".\n" +
           Traduire("WinRessoModificationCalendrierMaisCoursClassesIncompatibles");
  }
  // Classes tied by groups or courses and forecast partners are counted and named together; the
  // user sees no difference between them.
  const std::size_t n = i.ClassesEntrainees.size() + i.ClassesServiceEntrainees.size();
  std::string texte;
  if (n == 0) {
    if (!i.SuppressionDisponibilites) return {};
    return Traduire("WinRessoModificationCalendrierSuppressionDisponibiliteClasse") + "\n" +
           Traduire("WinRessoModificationCalendrierConfirmationModification");
  }
  if (n == 1) {
    // With a total of one, exactly one of the two lists holds the class.
    const std::uint32_t autre = i.ClassesEntrainees.empty() ? i.ClassesServiceEntrainees[0]
                                                            : i.ClassesEntrainees[0];
    texte = Traduire("WinRessoModificationCalendriernécessiteModifClasse") + " " + NomClasse(autre);
  } else {
    std::string noms = Noms(i.ClassesEntrainees);
    if (!i.ClassesServiceEntrainees.empty())
      noms.append(noms.empty() ? "" : ", ").append(Noms(i.ClassesServiceEntrainees));
    texte = Traduire("WinRessoModificationCalendriernécessiteModifClasses") + noms;
  }
  texte += ".\n";
  if (i.SuppressionDisponibilites)
    texte += Traduire("WinRessoModificationCalendrierSuppressionDisponibilite") + "\n";
  return texte + Traduire("WinRessoModificationCalendrierConfirmezVous");
}

// Returns true without showing anything when the text is empty, so a change with no side effect
// goes through unasked. An impossible change gives a notice and false.
bool ConfirmerChangementCalendrier(std::uint32_t classe, const TImpactCalendrier& i) {
  const std::string texte = TexteImpactCalendrier(i, classe);
  if (!i.Possible) {
    Informer(texte, Traduire("WinRessoModificationCalendrierImpossible"));
    return false;
  }
  return texte.empty() || Confirmer(texte);
}

// Carries out an impact computed for the same calendar and class. Nothing is asked or recomputed
// here.
void AppliquerChangementCalendrier(std::uint32_t calendrier, std::uint32_t classe,
                                   const TImpactCalendrier& i) {
  // A blocked partner keeps its calendar, so its alignment is broken with the class and with those
  // dragged along. Breaking it with the class alone would leave dragged classes aligned with a
  // partner on another calendar.
  for (std::uint32_t b : i.ClassesServiceBloquees) {
    RompreAlignement(classe, b);
    for (std::uint32_t e : i.ClassesEntrainees) RompreAlignement(e, b);
  }
  if (!WinCalendrier::Unite().Vue().Si(calendrier)) return;
  // The class, the linked classes and the accepted partners change in one call, so that classes
  // sharing courses do not go through it separately.
  TListe classes = i.ClassesEntrainees;
  Inserer(classes, classe);
  for (std::uint32_t n : i.ClassesServiceEntrainees) Inserer(classes, n);
  TListeTemporaire liste(classes);
  WinClasse::ModifierCalendrierClasses(liste.L, calendrier);
}

bool BasculerCalendrierClasse(std::uint32_t classe) {
  const TClasse* c = WinClasse::Unite().Vue().Si(classe);
  if (!c) return false;
  // Alternates between the calendars of ranks 1 and 2: no calendar gives 0 % 2 + 1 = 1, rank 1
  // gives 2, rank 2 gives 1, and rank 3 gives 2. If there is no calendar at the target rank,
  // nothing happens.
  const std::uint32_t rang = c->Calendrier != 0 ? WinCalendrier::RangCalendrier(c->Calendrier) : 0;
  const std::uint32_t calendrier = WinCalendrier::NumeroCalendrierDeRang(rang % 2 + 1);
  if (calendrier == 0) return false;
  // Once weeks are closed, this quick toggle is refused and the message sends the user to the Edit
  // menu. The test comes before the impact is computed, so no other question appears.
  if (!WinDomaine::SemainesCloturees[0].Vide()) {
    const TCalendrier* k = WinCalendrier::Unite().Vue().Si(calendrier);
    Informer(Traduire("WinAffClassePourChangerLesClassesDeCalendrier"),
             Traduire("WinAffClasseAffectationDuCalendrier") + " " + (k ? k->Libelle.str() : "") +
                 " " + Traduire("WinAffClasseImpossiblePourLaClasse") + "  " + c->Nom.str() + " !");
    return false;
  }
  TImpactCalendrier i;
  CalculerImpactCalendrier(calendrier, classe, i);
  bool fait = false;
  if (ConfirmerChangementCalendrier(classe, i)) {
    AppliquerChangementCalendrier(calendrier, classe, i);
    fait = true;
  }
  // Refreshes even when the user declines, and returns whether the change was applied.
  Actualiser();
  return fait;
}

bool ChoisirCalendrierDesClasses() {
  const auto& choisir = WinAffRessource::ServicesModification.Choisir;
  if (!choisir) return false;
  WinAffRessource::TChoixParametre choix;
  choix.Titre = Traduire("WinAffClasseCalendrier");
  choix.TexteAnnuler = Traduire("WinAffClasseAnnuler");
  choix.Colonnes = {{"1", 150}};
  while (WinCalendrier::ExisteCalendrierDeRang(choix.NombreLignes + 1)) ++choix.NombreLignes;
  // Rows count from 0 and ranks from 1, hence the + 1.
  choix.Texte = [](std::uint32_t ligne, std::size_t) {
    const TCalendrier* k =
        WinCalendrier::Unite().Vue().Si(WinCalendrier::NumeroCalendrierDeRang(ligne + 1));
    return k ? k->Libelle.str() : std::string();
  };
  const std::uint32_t r = choisir(choix);
  // The answer counts from 1, 0 being a cancel, and the rows follow the ranks, so it is passed on
  // as the rank with no shift.
  return r >= 1 && r <= choix.NombreLignes && ModifierCalendrierClasses(r);
}

// Gives a calendar to the selected classes with a single question for all. The impact of each
// class is computed and merged first, then the text is chosen from what can, cannot or must
// follow, and the writes come last. Returns whether the change was confirmed, or needed no
// confirmation.
bool ModifierCalendrierClasses(std::uint32_t rangCalendrier) {
  const std::uint32_t calendrier = WinCalendrier::NumeroCalendrierDeRang(rangCalendrier);
  if (calendrier == 0) return false;
  TListe S, A, L, B, I, J;
  bool F = false;
  const TListeNumeros& s = WinAffichage::InfosListe(3).Selection;
  for (std::uint32_t k = 1; k <= s.Nombre; ++k) {
    const std::uint32_t classe = s.Valeur(k);
    if (classe > 0xFFFF || !WinClasse::Unite().Vue().Si(classe)) continue;
    Inserer(S, classe);
    TImpactCalendrier i;
    CalculerImpactCalendrier(calendrier, classe, i);
    // The linked classes of a refused change are in the impact too, but they must not be changed,
    // hence the test. The forecast partners need none: the computation stops before them when the
    // change is impossible.
    if (i.Possible)
      for (std::uint32_t n : i.ClassesEntrainees) Inserer(A, n);
    for (std::uint32_t n : i.ClassesServiceEntrainees) Inserer(A, n);
    for (const TListe* l : {&i.ClassesEntrainees, &i.ClassesServiceEntrainees, &i.ClassesIncompatibles})
      for (std::uint32_t n : *l) Inserer(L, n);
    if (!i.ClassesServiceBloquees.empty()) Inserer(B, classe);
    // An empty list of incompatible classes means that the class's own courses are the obstacle.
    if (!i.Possible) Inserer(i.ClassesIncompatibles.empty() ? I : J, classe);
    F = F || i.SuppressionDisponibilites;
  }
  if (S.empty()) return false;
  TListe C = S;
  Retirer(C, I);
  Retirer(C, J);
  for (std::uint32_t n : A) Inserer(C, n);
  // The linked classes that are not themselves selected.
  TListe L2 = L;
  Retirer(L2, S);
  const std::size_t k = I.size() + J.size(), nS = S.size();
  const std::string noms = Noms(L2);
  const std::string dispo =
      F ? Traduire("WinRessoModificationCalendrierSuppressionDisponibilite") + "\n" : std::string();
  // Chooses the text by number on both sides: one or several selected classes, one or several
  // linked ones.
  auto cle = [](bool uneSelection, bool uneLiee) {
    if (uneSelection)
      return uneLiee ? "WinRessoModificationClasseNecessiteModifClasse"
                     : "WinRessoModificationClasseNecessiteModifClasses";
    return uneLiee ? "WinRessoModificationClassesNecessiteModifClasse"
                   : "WinRessoModificationClassesNecessiteModifClasses";
  };
  auto mais = [&] {
    return Traduire(L2.size() == 1 ? "WinRessoModificationMaisCoursClasseIncompatible"
                                   : "WinRessoModificationMaisCoursClassesIncompatibles");
  };
  auto autres = [&] {
    return Traduire(L2.size() == 1 ? "WinRessoModificationAutresClassesNecessiteModifClasse"
                                   : "WinRessoModificationAutresClassesNecessiteModifClasses");
  };
  bool confirme = false;
  // No selected class can change: a notice is shown and confirme stays false. The text depends on
  // whether the cause is the classes' own courses, linked classes, or a mix of the two.
  if (k == nS) {
    std::string texte;
    if (I.size() == nS) {
      texte = Traduire(nS == 1 ? "WinRessoModificationCoursClasseIncompatible"
                               : "WinRessoModificationCoursClassesIncompatibles");
    } else if (J.size() == nS) {
      texte = Traduire(cle(nS == 1, L2.size() == 1)) + noms + ".\n" + mais();
    } else {
      texte = Traduire("WinRessoModificationCalendrierCoursCertainesClassesIncompatibles");
      // In a mix, L2 is empty when the linked classes are all selected themselves. There is then
      // no outside class to name, and the text lists those stopped by their own courses.
      if (!L2.empty()) {
        texte += '\n';
        texte += autres() + noms + ".\n" + mais();
      } else {
        texte += " :";
        texte += Noms(I);
      }
    }
    Informer(texte, Traduire("WinRessoModificationCalendrierImpossible"));
  } else if (k > 0) {
    // Some can change and some cannot. The ratio is refused over selected, "(2/3)" in the example
    // above, and the question concerns the rest.
    std::string texte = Traduire("WinRessoModificationDesClassesNePeuventPasEtreModifiees") + "(" +
                        IntToStr(static_cast<std::int32_t>(k)) + "/" +
                        IntToStr(static_cast<std::int32_t>(nS)) + ").";
    texte += '\n';
    if (!L2.empty())
      texte += autres() + noms + ".\n" + dispo +
               Traduire("WinRessoModificationCalendrierConfirmationModifications");
    else
      texte += dispo + Traduire("WinRessoModificationCalendrierConfirmationAutresClasses");
    confirme = Confirmer(texte);
  } else if (!L2.empty()) {
    confirme = Confirmer(Traduire(cle(nS == 1, L2.size() == 1)) + noms + ".\n" + dispo +
                         Traduire("WinRessoModificationCalendrierConfirmationModifications"));
  } else if (F) {
    confirme = Confirmer(Traduire("WinRessoModificationCalendrierSuppressionDisponibiliteSelection") +
                         "\n" + Traduire("WinRessoModificationCalendrierConfirmationModifications"));
  } else {
    // No refusal, no class outside the selection and no unavailability lost: the change is applied
    // unasked.
    confirme = true;
  }
  if (confirme) {
    // Must come before the calendars are written. The impact is computed again because only the
    // class numbers were kept, and a class already on the new calendar would give an empty impact,
    // with no alignment left to break.
    for (std::uint32_t b : B) {
      TImpactCalendrier i;
      CalculerImpactCalendrier(calendrier, b, i);
      for (std::uint32_t x : i.ClassesServiceBloquees) {
        RompreAlignement(b, x);
        for (std::uint32_t e : i.ClassesEntrainees) RompreAlignement(e, x);
      }
    }
    TListeTemporaire liste(C);
    WinClasse::ModifierCalendrierClasses(liste.L, calendrier);
  }
  Actualiser();
  return confirme;
}

// The classes that groups and shared courses would drag to the calendar of rank 1. Forecast
// partners are not included, and a class already on that calendar gives an empty list.
std::vector<std::uint32_t> ClassesImpacteesParCalendrierDeRang1(std::uint32_t classe) {
  TImpactCalendrier i;
  CalculerImpactCalendrier(WinCalendrier::NumeroCalendrierDeRang(1), classe, i);
  return i.ClassesEntrainees;
}

// Same computation and same writes as the toggle, with no message, no question and no refresh; the
// caller takes care of the display.
void AppliquerCalendrierSansConfirmation(std::uint32_t classe, std::uint32_t calendrier) {
  TImpactCalendrier i;
  CalculerImpactCalendrier(calendrier, classe, i);
  AppliquerChangementCalendrier(calendrier, classe, i);
}

void InitialiserTextesEdition() {
  // Makes the texts above known to Traduire; it has to run before the first edit that shows a
  // message.
  Traduction::AjouterTextes(TextesEdition);
  // Declares the replaceable services. Those marked as default have a direct call to the model as
  // their fallback, written at the place of use. ChoisirEtablissement has none: until it is
  // supplied, the two establishment edits stop without writing.
  Crochets::Declarer("WinAffClasse::ServicesEdition", "zem_ui_resources_classes", ServicesEdition,
                     {ZEM_CROCHET_PAR_DEFAUT(TServicesEdition, ClassesAlignees),
                      ZEM_CROCHET_PAR_DEFAUT(TServicesEdition, RompreAlignement),
                      ZEM_CROCHET_PAR_DEFAUT(TServicesEdition, DisponibilitesSupprimees),
                      ZEM_CROCHET_PAR_DEFAUT(TServicesEdition, TesterNomination),
                      ZEM_CROCHET_PAR_DEFAUT(TServicesEdition, NommerDansConseils),
                      ZEM_CROCHET_TARDIF(TServicesEdition, ChoisirEtablissement, "FicListeClasse")});
  // Starts with no service set, so the edits use the model directly until one is installed.
  // Running this function again clears the services installed in the meantime.
  ServicesEdition = {};
}

}  // namespace zem::WinAffClasse
