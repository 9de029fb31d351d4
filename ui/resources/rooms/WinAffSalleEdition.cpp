// The edits of the rooms list: creation, name, site, capacity, number of
// rooms and information of a room, the deletion of rooms and groups with
// the refusal of those still used, the capacity and number of rooms of
// several rooms at once, and the extraction flag of rooms.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "framework/Associations.h"
#include "framework/ChaineComposee.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinMAJRessource.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinRelationSalles.h"
#include "model/resources/WinParcoursRessource.h"
#include "model/resources/WinSalle.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/resources/rooms/WinAffSalle.h"

namespace zem::WinAffSalle {

namespace {

using Traduction::Traduire;
using Traduction::TraduireFormat;
using GR = TGenreRessource;

// Each key ends with the conversions its text takes, in order: _SD is a name then a number, _DD
// two numbers, _SDS a name, a number and a text. A reworded text must keep the same conversions in
// the same order, since the callers pass their values by position. $1, $2 and $3 are places for
// the names of uses, filled by FormatRefus before the % conversions are.
const Traduction::TTexte Textes[] = {
    {"FicRessoNomDejaDansListe", "Ce nom est déjà utilisé dans la liste."},
    {"WinAffSalleModificationImpossible", "Modification impossible"},
    {"WinAffSalleCapaciteSalleFonctionGroupe_SD",
     "La salle %s ne peut pas avoir moins de places que son groupe de salles (%d places)."},
    {"WinAffSalleCapaciteSalleFonctionFils_SD",
     "Le groupe de salles %s ne peut pas avoir plus de places que ses salles (%d places)."},
    {"WinAffSalleCapaciteSalleFonctionGroupe",
     "Ces salles ne peuvent pas avoir moins de places que leur groupe de salles."},
    {"WinAffSalleCapaciteSalleFonctionFils",
     "Ces groupes de salles ne peuvent pas avoir plus de places que leurs salles."},
    {"WinAffSalleModificationImpossibleSalleDansSousGroupe_S",
     "La salle %s fait partie d'un groupe de salles : elle ne peut pas compter plusieurs salles."},
    {"WinAffSalleModificationImpossibleSalleEffacee", "Cette salle n'existe plus."},
    {"WinAffSalleModificationImpossibleNombreSallesTropPetit_SD",
     "%s ne peut pas compter moins de %d salles : autant de cours y ont lieu en même temps."},
    {"WinAffSalleModificationImpossibleNombreSallesTropPetitPourSalles_SD",
     "Le groupe de salles %s ne peut pas compter moins de %d salles, celles qu'il contient."},
    {"WinAffSalleModificationImpossibleSalleSimpleAvecSallesAttachees_SD",
     "Le groupe de salles %s ne peut pas devenir une salle simple : %d salles y sont "
     "rattachées."},
    {"WinAffSalleModificationImpossibleNombreSallesTropGrand_SD",
     "%s ne peut pas compter plus de %d salles."},
    {"WinAffSalleModificationImpossibleNombreSallesNul",
     "Le nombre de salles ne peut pas être nul."},
    {"WinAffSalleModificationImpossibleNombreSallesTropGrandPourLeGroupePere_SDS",
     "La salle %s ne peut pas compter plus de %d salles : son groupe de salles en compte %s."},
    {"WinAffSalleModificationImpossibleGroupeNombreSallesTropGrandPourLeGroupePere_SDS",
     "Le groupe de salles %s ne peut pas compter plus de %d salles : le groupe qui le contient "
     "en compte %s."},
    {"WinAffSalleModificationImpossibleAucun", "Aucune de ces salles ne peut être modifiée."},
    {"WinAffSalleModificationImpossibleGroupeNombreSallesTropGrandPourLeGroupePere",
     "Ces salles ne peuvent pas compter plus de salles que leur groupe de salles ne le permet."},
    {"WinAffSalleModificationImpossibleNombreSallesTropPetitPourSalles",
     "Ces groupes de salles ne peuvent pas compter moins de salles qu'ils n'en contiennent."},
    {"WinAffSalleModificationImpossibleNombreSallesTropPetit",
     "Ces salles ne peuvent pas compter moins de salles que de cours qui y ont lieu en même "
     "temps."},
    {"WinAffSalleModificationImpossibleNombreSallesTropGrand_D",
     "Une salle ne peut pas compter plus de %d salles."},
    {"WinAffSalleEchecModificationMultiple_D", "%d salles ne peuvent pas être modifiées."},
    {"WinAffSalleConfirmationModificationCapaciteSalleUnGroupeDeSalles_S",
     "Modifier la capacité du groupe de salles %s ?"},
    {"WinAffSalleConfirmationModificationCapaciteSalleUneSalle_S",
     "Modifier la capacité de la salle %s ?"},
    {"WinAffSalleConfirmationModificationCapaciteAutresSalles_D",
     "Modifier la capacité des %d autres salles ?"},
    {"WinAffSalleConfirmationModificationCapacitePlusieursSalles_D",
     "Modifier la capacité des %d salles ?"},
    {"WinAffSalleConfirmationModificationNombreSallesUnGroupeDeSalles_S",
     "Modifier le nombre de salles du groupe de salles %s ?"},
    {"WinAffSalleConfirmationModificationNombreSallesUneSalle_S",
     "Modifier le nombre de salles de la salle %s ?"},
    {"WinAffSalleConfirmationModificationNombreSallesAutresSalles_D",
     "Modifier le nombre de salles des %d autres salles ?"},
    {"WinAffSalleConfirmationModificationNombreSallesPlusieursSalles_D",
     "Modifier le nombre de salles des %d salles ?"},
    {"WinAffSalleEchecModificationSalleCourante_S", "La salle %s n'a pas pu être modifiée."},
    {"WinAffSalleEchecModificationSalleEffacee",
     "La salle n'a pas pu être modifiée : elle n'existe plus."},
    {"WinAffSalleEchecModificationTableauDeSalles_D", "%d salles n'ont pas pu être modifiées."},
    {"WinAffProfesseurSuppressionImpossible", "Suppression impossible"},
    {"WinAffSalleRefSalleParRelationCoursRessourceDeCours", "des cours"},
    {"WinAffSalleRefSalleParRelationCoursRessourceDeConseilDeClasse", "des conseils de classe"},
    {"WinAffSalleConfirmationSuppressionUneSalle_S", "Supprimer la salle %s ?"},
    {"WinAffSalleConfirmationSuppressionUnGroupeDeSalles_S", "Supprimer le groupe de salles %s ?"},
    {"WinAffSalleConfirmationSuppressionPlusieursSalles_D", "Supprimer les %d salles ?"},
    {"WinAffSalleConfirmationSuppressionAutresSalles_D", "Supprimer les %d autres salles ?"},
    {"WinAffSalleConfirmationSuppressionPlusieursGroupesDeSalles_D",
     "Supprimer les %d groupes de salles ?"},
    {"WinAffSalleConfirmationSuppressionAutresGroupesDeSalles_D",
     "Supprimer les %d autres groupes de salles ?"},
    {"WinAffSalleConfirmationSuppressionPlusieursSallesEtGroupesDeSalles_D",
     "Supprimer les %d salles et groupes de salles ?"},
    {"WinAffSalleConfirmationSuppressionAutresSallesEtGroupesDeSalles_D",
     "Supprimer les %d autres salles et groupes de salles ?"},
    {"WinAffSalleErreurSuppressionUneSalle_S", "La salle %s n'a pas pu être supprimée."},
    {"WinAffSalleErreurSuppressionUnGroupeDeSalles_S",
     "Le groupe de salles %s n'a pas pu être supprimé."},
    {"WinAffSalleErreurSuppressionPlusieursSalles_D", "%d salles n'ont pas pu être supprimées."},
    {"WinAffSalleErreurSuppressionPlusieursGroupesDeSalles_D",
     "%d groupes de salles n'ont pas pu être supprimés."},
    {"WinAffSalleErreurSuppressionPlusieursSallesEtGroupesDeSalles_D",
     "%d salles et groupes de salles n'ont pas pu être supprimés."},
    {"WinAffSalleSuppressionImpossibleUneSalleTroisReferencements_S",
     "La salle %s ne peut pas être supprimée : elle est utilisée par $1, $2 et $3."},
    {"WinAffSalleSuppressionImpossibleUneSalleDeuxReferencements_S",
     "La salle %s ne peut pas être supprimée : elle est utilisée par $1 et $2."},
    {"WinAffSalleSuppressionImpossibleUneSalleUnReferencement_S",
     "La salle %s ne peut pas être supprimée : elle est utilisée par $1."},
    {"WinAffSalleSuppressionImpossiblePlusieursSallesTroisReferencements_DD",
     "%d salles sur %d ne peuvent pas être supprimées : elles sont utilisées par $1, $2 et $3."},
    {"WinAffSalleSuppressionImpossiblePlusieursSallesDeuxReferencements_DD",
     "%d salles sur %d ne peuvent pas être supprimées : elles sont utilisées par $1 et $2."},
    {"WinAffSalleSuppressionImpossiblePlusieursSallesUnReferencement_DD",
     "%d salles sur %d ne peuvent pas être supprimées : elles sont utilisées par $1."},
    {"WinAffSalleSuppressionImpossibleToutesLesSallesTroisReferencements",
     "Aucune de ces salles ne peut être supprimée : elles sont utilisées par $1, $2 et $3."},
    {"WinAffSalleSuppressionImpossibleToutesLesSallesDeuxReferencements",
     "Aucune de ces salles ne peut être supprimée : elles sont utilisées par $1 et $2."},
    {"WinAffSalleSuppressionImpossibleToutesLesSallesUnReferencement",
     "Aucune de ces salles ne peut être supprimée : elles sont utilisées par $1."},
    {"WinAffSalleSuppressionImpossibleUnGroupeDeSallesTroisReferencements_S",
     "Le groupe de salles %s ne peut pas être supprimé : il est utilisé par $1, $2 et $3."},
    {"WinAffSalleSuppressionImpossibleUnGroupeDeSallesDeuxReferencements_S",
     "Le groupe de salles %s ne peut pas être supprimé : il est utilisé par $1 et $2."},
    {"WinAffSalleSuppressionImpossibleUnGroupeDeSallesUnReferencement_S",
     "Le groupe de salles %s ne peut pas être supprimé : il est utilisé par $1."},
    {"WinAffSalleSuppressionImpossiblePlusieursGroupesDeSallesTroisReferencements_DD",
     "%d groupes de salles sur %d ne peuvent pas être supprimés : ils sont utilisés par $1, $2 "
     "et $3."},
    {"WinAffSalleSuppressionImpossiblePlusieursGroupesDeSallesDeuxReferencements_DD",
     "%d groupes de salles sur %d ne peuvent pas être supprimés : ils sont utilisés par $1 et "
     "$2."},
    {"WinAffSalleSuppressionImpossiblePlusieursGroupesDeSallesUnReferencement_DD",
     "%d groupes de salles sur %d ne peuvent pas être supprimés : ils sont utilisés par $1."},
    {"WinAffSalleSuppressionImpossibleTousLesGroupesDeSallesTroisReferencements",
     "Aucun de ces groupes de salles ne peut être supprimé : ils sont utilisés par $1, $2 et $3."},
    {"WinAffSalleSuppressionImpossibleTousLesGroupesDeSallesDeuxReferencements",
     "Aucun de ces groupes de salles ne peut être supprimé : ils sont utilisés par $1 et $2."},
    {"WinAffSalleSuppressionImpossibleTousLesGroupesDeSallesUnReferencement",
     "Aucun de ces groupes de salles ne peut être supprimé : ils sont utilisés par $1."},
};

constexpr TBoutonsMessage Ok() { return TBoutonsMessage{mdbOk}; }

void Informer(const std::string& texte, const std::string& titre = {}) {
  VclDialogue::AfficherMessage(true, texte, titre, gmInformation, Ok());
}

// True only when the answer is mrYes. ModifierPlusieurs passes false for afficher when it wants no
// question, and still goes on only if the call answers mrYes.
bool Confirmer(bool afficher, const std::string& texte) {
  // The buttons are given as a set of bits, one per button number, here Yes and No.
  return VclDialogue::AfficherMessage(afficher, texte, "", gmConfirmation,
                                      BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes;
}

std::string Nom(std::uint32_t salle) { return WinSalle::NomSalle(salle); }

// Only spaces are cut, not tabs or line ends. For two spaces, "A12" and one space, the first kept
// character is at 2 and the last at 4, so 4 - 2 + 1 = 3 characters are kept.
std::string Rogner(const std::string& t) {
  const auto d = t.find_first_not_of(' ');
  // A text that is empty or all spaces has no first character to keep, and substr would throw on
  // npos. The edits rely on this empty result to recognise a blank entry.
  if (d == std::string::npos) return {};
  return t.substr(d, t.find_last_not_of(' ') - d + 1);
}

// A room counts as a group when it has several rooms or holds rooms.
bool EstGroupe(std::uint32_t salle) {
  // Either test is enough: a room counting for several is a group even with nothing attached to
  // it, and a room with attached rooms is one even when its own count is 1.
  return WinSalle::NombreDOccurencesSalle(salle) != 1 ||
         WinRelationSalles::RangMaxDuGroupe(salle) != 0;
}

// The edit is over: the current display and its list brought up to date.
void Actualiser() { WinAffichage::ActualiserAffichage(true, 0, 0, 0); }

void SignalerEchecModificationSalle(std::uint32_t salle) {
  Informer(TraduireFormat("WinAffSalleEchecModificationSalleCourante_S", Nom(salle)));
}

// The rooms that could not be changed or deleted become the selection of
// the rooms list, so that the user sees them.
void Selectionner(const TListeNumeros& salles) {
  // Taken by reference, so the selection stored for the list is changed in place.
  TypeInfosListe& i = WinAffichage::InfosListe(6);
  // Emptied first: the rooms given replace the previous selection and are not added to it.
  Traces::ViderListe(i.Selection);
  // These lists are numbered from 1 to Nombre, unlike the vectors used elsewhere here, which start
  // at 0.
  for (std::uint32_t k = 1; k <= salles.Nombre; ++k) Traces::InsererTrie(salles.Valeur(k), i.Selection);
  // The list control may be absent. The stored selection is then updated all the same, and only
  // its display is skipped.
  if (i.Liste) i.Liste->AppliquerSelection(i.Selection);
}

// A sorted list owned by the object.
struct TListe {
  TListeNumeros L{};
  TListe() { Traces::InitialiserListe(L); }
  // Delegates to the default constructor, so L is initialised before the first insertion. The
  // order of v is lost, since the numbers are inserted sorted.
  explicit TListe(const std::vector<std::uint32_t>& v) : TListe() {
    for (std::uint32_t n : v) Traces::InsererTrie(n, L);
  }
  ~TListe() { Traces::LibererListe(L); }
  // The destructor frees L, so each list must have a single owner; a copy would lead to a second
  // release.
  TListe(const TListe&) = delete;
  TListe& operator=(const TListe&) = delete;
  // A copy of the numbers, in the order of the list, which stays valid after the list is changed
  // or freed.
  std::vector<std::uint32_t> Vecteur() const {
    std::vector<std::uint32_t> v;
    for (std::uint32_t k = 1; k <= L.Nombre; ++k) v.push_back(L.Valeur(k));
    return v;
  }
};

// The names of the uses of a room by bit: courses (3), class councils (4).
std::string NomReference(int bit) {
  if (bit == 3) return Traduire("WinAffSalleRefSalleParRelationCoursRessourceDeCours");
  if (bit == 4) return Traduire("WinAffSalleRefSalleParRelationCoursRessourceDeConseilDeClasse");
  return {};
}

// The refusal of a deletion: the three formats (three names or more, two,
// one) filled with the names of the uses found, used as a format.
std::string FormatRefus(const std::array<const char*, 3>& cles, std::uint32_t bits) {
  // The result still holds the %s or %d of the chosen text: the caller must pass it through Format
  // when there are any. With bits 8 + 16 = 24, courses and class councils are both added, which
  // calls for the two-name text.
  TypeChaineComposee c;
  // The keys are stored from three names down to one, while Initialiser takes the texts from one
  // name up to three, hence the reversed indexes.
  ChaineComposee::Initialiser(Traduire(cles[2]), Traduire(cles[1]), Traduire(cles[0]), c);
  for (int b = 0; b <= 9; ++b)
    if ((bits & (1u << b)) != 0) ChaineComposee::Ajouter(NomReference(b), c);
  return ChaineComposee::Texte(c);
}

// What a kind of deletion (rooms, groups) refuses: the rooms used are taken
// out of the list; the refusal text.
struct TCasSuppression {
  // Une is for a single refusal, whether or not others remain, and takes the name. Plusieurs is
  // for several refused with some left, and takes the number refused and the total. Toutes is for
  // several refused with none left, and takes no value. In each, the three keys go from three
  // names of uses to one.
  std::array<const char*, 3> Une, Plusieurs, Toutes;
};
const TCasSuppression CasSalles{
    {"WinAffSalleSuppressionImpossibleUneSalleTroisReferencements_S",
     "WinAffSalleSuppressionImpossibleUneSalleDeuxReferencements_S",
     "WinAffSalleSuppressionImpossibleUneSalleUnReferencement_S"},
    {"WinAffSalleSuppressionImpossiblePlusieursSallesTroisReferencements_DD",
     "WinAffSalleSuppressionImpossiblePlusieursSallesDeuxReferencements_DD",
     "WinAffSalleSuppressionImpossiblePlusieursSallesUnReferencement_DD"},
    {"WinAffSalleSuppressionImpossibleToutesLesSallesTroisReferencements",
     "WinAffSalleSuppressionImpossibleToutesLesSallesDeuxReferencements",
     "WinAffSalleSuppressionImpossibleToutesLesSallesUnReferencement"}};
const TCasSuppression CasGroupes{
    {"WinAffSalleSuppressionImpossibleUnGroupeDeSallesTroisReferencements_S",
     "WinAffSalleSuppressionImpossibleUnGroupeDeSallesDeuxReferencements_S",
     "WinAffSalleSuppressionImpossibleUnGroupeDeSallesUnReferencement_S"},
    {"WinAffSalleSuppressionImpossiblePlusieursGroupesDeSallesTroisReferencements_DD",
     "WinAffSalleSuppressionImpossiblePlusieursGroupesDeSallesDeuxReferencements_DD",
     "WinAffSalleSuppressionImpossiblePlusieursGroupesDeSallesUnReferencement_DD"},
    {"WinAffSalleSuppressionImpossibleTousLesGroupesDeSallesTroisReferencements",
     "WinAffSalleSuppressionImpossibleTousLesGroupesDeSallesDeuxReferencements",
     "WinAffSalleSuppressionImpossibleTousLesGroupesDeSallesUnReferencement"}};

// Changes salles in place: on return it holds only the rooms that may be deleted. An empty result
// means that nothing was refused, not that something remains to delete, so callers must also look
// at the size of the list.
std::string Refuser(std::vector<std::uint32_t>& salles, const TCasSuppression& cas) {
  // The uses that block a deletion, as bits 0, 3 and 4. A use outside this mask does not prevent
  // it.
  constexpr std::uint32_t Masque = 1 + 8 + 16;
  std::uint32_t bits = 0, refusees = 0, derniere = 0;
  // Goes from the end to the start so that erasing entry k does not shift the entries still to be
  // visited. The test comes before the decrement, which keeps the unsigned index from going below
  // 0 and makes an empty list do nothing.
  for (std::size_t k = salles.size(); k-- > 0;) {
    TUniteTable& u = WinSalle::Unite();
    // A room that no longer exists is dropped without being counted as refused, so it appears
    // neither in the text nor in its total. For the others, this call makes the room current,
    // which the reading of the uses below depends on.
    if (!u.AllerA(salles[k])) {
      salles.erase(salles.begin() + static_cast<std::ptrdiff_t>(k));
      continue;
    }
    const std::uint32_t usages = u.Utilisations(Masque);
    if (usages == 0) continue;
    // The uses of all refused rooms are merged: if one is used by courses and another by class
    // councils, the text names both for the whole set.
    bits |= usages;
    ++refusees;
    // Read only when there is exactly one refusal, where the last one seen is the only one.
    derniere = salles[k];
    salles.erase(salles.begin() + static_cast<std::ptrdiff_t>(k));
  }
  if (refusees == 0) return {};
  if (refusees == 1) return Format(FormatRefus(cas.Une, bits), Nom(derniere));
  // The total is counted after the removals: of 5 rooms with 2 refused, 3 are left and the text
  // says 2 out of 2 + 3 = 5.
  if (!salles.empty())
    return Format(FormatRefus(cas.Plusieurs, bits), static_cast<std::int32_t>(refusees),
                  static_cast<std::int32_t>(refusees + salles.size()));
  return FormatRefus(cas.Toutes, bits);
}

// The rooms held by the groups (not the groups themselves).
std::vector<std::uint32_t> SallesContenues(const std::vector<std::uint32_t>& groupes) {
  // The walk adds each room it visits to this list through the callback, which receives the
  // address of L as its context.
  TListe contenues;
  WinParcoursRessource::TLiens liens;
  liens.Membres = true;
  for (std::uint32_t g : groupes)
    WinParcoursRessource::ParcourirRessourcesLieesDe(
        GR::Salle, g, &WinParcoursRessource::AjouterNumeroVisiteALaListe, &contenues.L, liens);
  std::vector<std::uint32_t> v = contenues.Vecteur();
  // A group chosen together with the group that holds it would be visited as a member. It is
  // itself to be deleted, so it must not be taken for a room set free.
  std::erase_if(v, [&](std::uint32_t n) {
    return std::find(groupes.begin(), groupes.end(), n) != groupes.end();
  });
  return v;
}

}  // namespace

void InitialiserTextes() { Traduction::AjouterTextes(Textes); }

// limite fills the number of places in the text: the group's for verdict 2, that of the rooms for
// verdict 3. Other verdicts give an empty text, among them 1, which the callers treat as accepted.
std::string TexteRefusCapacite(int verdict, const std::string& nom, std::int32_t limite) {
  if (verdict == 2) return TraduireFormat("WinAffSalleCapaciteSalleFonctionGroupe_SD", nom, limite);
  if (verdict == 3) return TraduireFormat("WinAffSalleCapaciteSalleFonctionFils_SD", nom, limite);
  return {};
}

// The room's own number of rooms only serves verdict 13, where it chooses between the wording for
// a room and for a group. Callers pass the number before the change, not the one asked for.
std::string TexteRefusNombreSalles(const WinSalle::TVerdictOccurences& v, const std::string& nom,
                                   std::int32_t nombreSallesDeLaSalle) {
  switch (v.Verdict) {
    case 2:
      return TraduireFormat("WinAffSalleModificationImpossibleSalleDansSousGroupe_S", nom);
    case 6:
      return Traduire("WinAffSalleModificationImpossibleSalleEffacee");
    // Verdicts 7 and 12 share one text, with the limit of the verdict as the smallest number
    // allowed.
    case 7:
    case 12:
      return TraduireFormat("WinAffSalleModificationImpossibleNombreSallesTropPetit_SD", nom,
                            v.Limite);
    case 8:
      return TraduireFormat("WinAffSalleModificationImpossibleNombreSallesTropPetitPourSalles_SD",
                            nom, v.Limite);
    case 9:
      return TraduireFormat("WinAffSalleModificationImpossibleSalleSimpleAvecSallesAttachees_SD",
                            nom, v.Limite);
    case 10:
      return TraduireFormat("WinAffSalleModificationImpossibleNombreSallesTropGrand_SD", nom,
                            v.Limite);
    case 11:
      return Traduire("WinAffSalleModificationImpossibleNombreSallesNul");
    case 13:
      // The only case that uses v.Texte: it fills the last %s, the number of rooms of the
      // containing group, so the verdict must be passed on with its text and not just its number.
      return TraduireFormat(
          nombreSallesDeLaSalle == 1
              ? "WinAffSalleModificationImpossibleNombreSallesTropGrandPourLeGroupePere_SDS"
              : "WinAffSalleModificationImpossibleGroupeNombreSallesTropGrandPourLeGroupePere_SDS",
          nom, v.Limite, v.Texte);
    default:
      return {};
  }
}

// Works on the current room, so the caller must have moved to it first. Without a current room, or
// on the default one, nothing is written and the result is false.
bool ExtraireSalleCourante(bool valeur) {
  TUniteTable& u = WinSalle::Unite();
  if (u.NumeroCourant() == 0 || u.EstParDefaut()) return false;
  TSalle* s = WinSalle::Unite().Tampon();
  // A flag already at the right value counts as a success and saves a write.
  if (s->EstExtraite == valeur) return true;
  // A working flag: no change of the base to record.
  s->EstExtraite = valeur;
  return Xi::Modifier(u.Handle());
}

// The number is turned into a current room for the time of the call, and the result is that of
// ExtraireSalleCourante.
bool ExtraireSalle(std::uint32_t salle, bool valeur) {
  return UniteTable::SurLArticle(WinSalle::Unite(), salle,
                                 [valeur] { return ExtraireSalleCourante(valeur); });
}

// The flag that counts is that of the outermost group. Setting it with ExtraireSalle on a room
// still inside a group therefore does not change what is returned for that room; it takes effect
// once the room is out of the group.
bool EstExtraiteSalle(std::uint32_t salle) {
  const std::uint32_t racine = WinRelationSalles::GroupeDeSallesRacineDeLaSalle(salle);
  // A root of 0 means that the room lies in no group, so its own flag is read. If the room is not
  // found the pointer is null and the answer is false.
  const TSalle* s = WinSalle::Unite().Vue().Si(racine != 0 ? racine : salle);
  return s && s->EstExtraite;
}

// Returns the number of the new room, or 0 when the name is blank or the creation is refused. A
// blank name gives no message.
std::uint32_t CreerSalleDeLaListe(TSourceSalles* source, const std::string& nom) {
  const std::string n = Rogner(nom);
  if (n.empty()) return 0;
  if (!WinSalle::CreerSalle(n)) {
    // The beep is an optional service, tested before the call because it may not be set.
    if (Services.Bip) Services.Bip();
    Informer(Traduire("FicRessoNomDejaDansListe"));
    return 0;
  }
  // Relies on CreerSalle leaving the new room current. The number is read at once, before the
  // signal to the source and the refresh, which could move to another room.
  const std::uint32_t salle = WinSalle::Unite().NumeroCourant();
  // Also works on the current room. The flag is set before the source is told of new rooms, so
  // that the room is already extracted when the list is brought up to date.
  ExtraireSalleCourante(true);
  if (source) source->SignalerNouvelles();
  Actualiser();
  return salle;
}

// A blank name or a missing room is refused without a message; only a name that the model rejects
// is reported.
bool ModifierNomSalle(std::uint32_t salle, const std::string& nom) {
  const std::string n = Rogner(nom);
  if (n.empty() || !WinSalle::AllerALaSalle(salle)) return false;
  // The comparison uses the trimmed name, so adding spaces around the old name changes nothing. It
  // counts as a success, with no write and no refresh.
  if (WinSalle::NomSalleCourante() == n) return true;
  if (!WinSalle::ModifierNomSalleCourante(n)) {
    if (Services.Bip) Services.Bip();
    Informer(Traduire("FicRessoNomDejaDansListe"));
    return false;
  }
  Actualiser();
  return true;
}

// The display is refreshed after a failure too, so that the cell shows the stored site again and
// not the one just chosen.
bool ModifierSiteSalle(std::uint32_t salle, std::uint32_t site) {
  if (!WinSalle::AllerALaSalle(salle)) return false;
  const bool fait = WinSalle::ModifierSiteSalleCourante(site);
  if (!fait) SignalerEchecModificationSalle(salle);
  Actualiser();
  return fait;
}

bool ModifierCapaciteSalle(std::uint32_t salle, const std::string& texte) {
  const std::string t = Rogner(texte);
  // A blank entry means a capacity of 0, while a text that is not a number becomes -1 and is
  // refused below with the negative numbers. So "30" gives 30, "" gives 0 and "abc" gives -1.
  const std::int32_t capacite = t.empty() ? 0 : StrToIntDef(t, -1);
  if (capacite < 0 || !WinSalle::ExisteSalle(salle)) return false;
  std::int32_t limite = 0;
  // Verdict 1 is the accepted one here. limite is filled by the check and only used in the refusal
  // text.
  const int verdict = WinSalle::VerifierCapaciteSalle(salle, capacite, limite);
  if (verdict != 1) {
    Informer(TexteRefusCapacite(verdict, Nom(salle), limite),
             Traduire("WinAffSalleModificationImpossible"));
    return false;
  }
  // The write can still fail after an accepted check, so its own result is reported separately.
  const bool fait = WinSalle::ModifierCapaciteSalle(salle, capacite);
  if (!fait) SignalerEchecModificationSalle(salle);
  Actualiser();
  return fait;
}

// The number is not tested here: a zero or too large number, or a room that is gone, comes back as
// a verdict with its own text.
bool ModifierNombreSalles(std::uint32_t salle, std::int32_t nombre) {
  const WinSalle::TVerdictOccurences v = WinSalle::VerifierNombreDOccurencesSalle(salle, nombre);
  if (!WinSalle::VerdictOccurencesPermis(v.Verdict)) {
    Informer(TexteRefusNombreSalles(v, Nom(salle), WinSalle::NombreDOccurencesSalle(salle)),
             Traduire("WinAffSalleModificationImpossible"));
    return false;
  }
  // The room must be made current before its number is changed, since the change applies to the
  // current room.
  if (!WinSalle::AllerALaSalle(salle) || !WinSalle::ModifierNombreDOccurencesSalleCourante(nombre)) {
    SignalerEchecModificationSalle(salle);
    return false;
  }
  // The occupancy of the room and of the groups it lies in is stale.
  WinMAJRessource::MarquerRessourceCouranteEtLiees(GR::Salle, false);
  // Both marks apply to the current room, so they must come after the successful change and before
  // the refresh, which could move elsewhere.
  WinMAJRessource::MarquerRessourceCourante(GR::Salle);
  Actualiser();
  return true;
}

bool ModifierInfosSalle(std::uint32_t salle, const std::string& texte) {
  if (!WinSalle::AllerALaSalle(salle)) return false;
  // The spaces are removed before the cut, so leading ones do not use up the 40 characters. A
  // longer text is shortened without a message: of 45 characters, the last 5 are lost.
  const bool fait = WinSalle::ModifierInfosSalleCourante(Rogner(texte).substr(0, 40));
  if (!fait) SignalerEchecModificationSalle(salle);
  Actualiser();
  return fait;
}

// Rooms and groups are handled apart because their texts differ and because deleting a group frees
// the rooms it holds. True means that at least one was deleted; nothing left to delete, a refusal
// by the user or a failure on all gives false.
bool SupprimerSalles(const TListeNumeros& liste) {
  std::vector<std::uint32_t> salles, groupes;
  for (std::uint32_t k = 1; k <= liste.Nombre; ++k) {
    const std::uint32_t n = liste.Valeur(k);
    if (!WinSalle::ExisteSalle(n)) continue;
    (EstGroupe(n) ? groupes : salles).push_back(n);
  }
  // Both calls also shorten their list, so they must come before the counts below.
  const std::string refusSalles = Refuser(salles, CasSalles);
  const std::string refusGroupes = Refuser(groupes, CasGroupes);
  std::string texte = refusSalles;
  if (!refusGroupes.empty()) texte += (texte.empty() ? "" : "\n") + refusGroupes;
  // What may still be deleted, after the refusals: a rooms, c groups, d in all.
  const std::int32_t a = static_cast<std::int32_t>(salles.size()),
                     c = static_cast<std::int32_t>(groupes.size()), d = a + c;
  // With nothing left there is no question to ask. The text can be empty too, when the list was
  // empty or its rooms no longer exist, and then nothing is shown.
  if (d == 0) {
    if (!texte.empty()) Informer(texte, Traduire("WinAffProfesseurSuppressionImpossible"));
    Actualiser();
    return false;
  }
  // Refusals and question form one message, and the question then speaks of the others. With 4
  // rooms of which 1 is refused, a = 3 and c = 0, so it asks about "3 autres salles". A single one
  // left is named instead, refusals or not.
  const bool refus = !texte.empty();
  if (refus) texte += "\n";
  if (d == 1)
    texte += a == 1 ? TraduireFormat("WinAffSalleConfirmationSuppressionUneSalle_S", Nom(salles[0]))
                    : TraduireFormat("WinAffSalleConfirmationSuppressionUnGroupeDeSalles_S",
                                     Nom(groupes[0]));
  else if (a == 0)
    texte += TraduireFormat(refus ? "WinAffSalleConfirmationSuppressionAutresGroupesDeSalles_D"
                                  : "WinAffSalleConfirmationSuppressionPlusieursGroupesDeSalles_D",
                            c);
  else if (c != 0)
    texte += TraduireFormat(
        refus ? "WinAffSalleConfirmationSuppressionAutresSallesEtGroupesDeSalles_D"
              : "WinAffSalleConfirmationSuppressionPlusieursSallesEtGroupesDeSalles_D",
        d);
  else
    texte += TraduireFormat(refus ? "WinAffSalleConfirmationSuppressionAutresSalles_D"
                                  : "WinAffSalleConfirmationSuppressionPlusieursSalles_D",
                            a);
  if (!Confirmer(true, texte)) {
    Actualiser();
    return false;
  }
  // Copies handed to SupprimerListe, which leaves in them what it could not delete; the vectors
  // keep what was asked for.
  TListe restantesSalles(salles), restantsGroupes(groupes);
  WinSalle::Unite().SupprimerListe(restantesSalles.L);
  // Must be read before the groups are deleted, while their links still exist, and after the rooms
  // are, so that rooms just deleted are not counted as set free.
  const std::vector<std::uint32_t> liberees = SallesContenues(groupes);
  WinSalle::Unite().SupprimerListe(restantsGroupes.L);
  // Only the groups whose deletion failed are in the list now. A room they still hold has not been
  // set free and is left out below.
  const std::vector<std::uint32_t> encoreContenues = SallesContenues(restantsGroupes.Vecteur());
  // The rooms freed from a deleted group show in the list again.
  for (std::uint32_t n : liberees)
    if (std::find(encoreContenues.begin(), encoreContenues.end(), n) == encoreContenues.end())
      ExtraireSalle(n, true);
  // What remains in the two lists is the number of failures. With 1 room and 2 groups left it is
  // 3, and the text for rooms and groups together is used.
  const std::uint32_t echecs = restantesSalles.L.Nombre + restantsGroupes.L.Nombre;
  if (echecs != 0) {
    // One merged list, because the selection covers rooms and groups at the same time.
    TListe toutes(restantesSalles.Vecteur());
    for (std::uint32_t n : restantsGroupes.Vecteur()) Traces::InsererTrie(n, toutes.L);
    Selectionner(toutes.L);
    if (echecs == 1)
      Informer(restantesSalles.L.Nombre == 1
                   ? TraduireFormat("WinAffSalleErreurSuppressionUneSalle_S",
                                    Nom(restantesSalles.L.Valeur(1)))
                   : TraduireFormat("WinAffSalleErreurSuppressionUnGroupeDeSalles_S",
                                    Nom(restantsGroupes.L.Valeur(1))));
    else if (restantesSalles.L.Nombre == 0)
      Informer(TraduireFormat("WinAffSalleErreurSuppressionPlusieursGroupesDeSalles_D",
                              static_cast<std::int32_t>(echecs)));
    else if (restantsGroupes.L.Nombre != 0)
      Informer(TraduireFormat("WinAffSalleErreurSuppressionPlusieursSallesEtGroupesDeSalles_D",
                              static_cast<std::int32_t>(echecs)));
    else
      Informer(TraduireFormat("WinAffSalleErreurSuppressionPlusieursSalles_D",
                              static_cast<std::int32_t>(echecs)));
  }
  Actualiser();
  // A partial success is a success: with d = 3, 1 failure gives true and 3 give false.
  return static_cast<std::int32_t>(echecs) < d;
}

namespace {

// What a multiple modification of rooms checks, asks and applies.
struct TModificationMultiple {
  // The verdict on a room (0 accepted), its value and text.
  std::function<int(std::uint32_t salle, std::int32_t& valeur, std::string& texte)> Verifier;
  // The text of one refusal, of several with nothing left.
  std::function<std::string(std::uint32_t salle, int verdict, std::int32_t valeur,
                            const std::string& texte)>
      TexteUnRefus;
  // Receives the set of verdicts met, with bit 1 << v for verdict v. An empty answer makes
  // ModifierPlusieurs show the number of refusals instead.
  std::function<std::string(std::uint32_t verdicts)> TexteTousRefuses;
  // UnGroupe and UneSalle are formats taking a name, Autres and Plusieurs formats taking a number.
  const char *UnGroupe, *UneSalle, *Autres, *Plusieurs;
  // The change of one room, in the order of the check.
  std::function<bool(std::uint32_t salle)> Appliquer;
};

// All rooms are checked first, then one question is asked, then the accepted ones are changed in
// the order given. That order matters to the capacity change. True means that at least one room
// was changed; a cancelled question changes nothing.
bool ModifierPlusieurs(std::vector<std::uint32_t> salles, const TModificationMultiple& m) {
  std::uint32_t refus = 0, verdicts = 0, derniere = 0;
  int dernierVerdict = 0;
  std::int32_t derniereValeur = 0;
  std::string dernierTexte;
  // Keeps the order of salles, since a check may have counted on the changes accepted before it.
  std::vector<std::uint32_t> acceptees;
  for (std::uint32_t s : salles) {
    std::int32_t valeur = 0;
    std::string t;
    const int v = m.Verifier(s, valeur, t);
    if (v == 0) {
      acceptees.push_back(s);
      continue;
    }
    ++refus;
    // The mask keeps the shift within 16 bits. Verdicts 7 and 8 together give 128 + 256 = 384; the
    // same verdict met twice leaves a single bit.
    verdicts |= 1u << (v & 15);
    // These four describe the last refusal and are used only when refus is 1, where it is the only
    // one.
    derniere = s;
    dernierVerdict = v;
    derniereValeur = valeur;
    dernierTexte = t;
  }
  std::string texte;
  if (refus == 1)
    texte = m.TexteUnRefus(derniere, dernierVerdict, derniereValeur, dernierTexte);
  else if (refus > 1 && acceptees.empty())
    texte = m.TexteTousRefuses(verdicts);
  // Several refused with no text of their own (some left, or all refused for
  // a reason without a text for several): their number.
  if (refus > 1 && texte.empty())
    texte = TraduireFormat("WinAffSalleEchecModificationMultiple_D", static_cast<std::int32_t>(refus));
  const std::int32_t c = static_cast<std::int32_t>(acceptees.size());
  if (c == 0) {
    if (!texte.empty()) Informer(texte, Traduire("WinAffSalleModificationImpossible"));
    return false;
  }
  std::string ligne;
  // A single accepted room is named even when others were refused. With several, the wording says
  // "autres" if the same message has just spoken of refusals.
  if (c == 1)
    ligne = TraduireFormat(EstGroupe(acceptees[0]) ? m.UnGroupe : m.UneSalle, Nom(acceptees[0]));
  else
    ligne = TraduireFormat(refus != 0 ? m.Autres : m.Plusieurs, c);
  texte = texte.empty() ? ligne : texte + "\n" + ligne;
  // Refusals always call for a question, because the change would then cover only part of what was
  // asked. Without any, one room is changed without asking, and several are asked about only if
  // the user's setting wants it.
  const bool demander = refus != 0 || (c > 1 && WinParametreUtilisateur::Parametres().Confirmer);
  if (!Confirmer(demander, texte)) return false;
  // The rooms whose change fails. Those that succeed go into changees, whose lists are initialised
  // and freed by hand and must therefore not be left before LibererListes.
  TListe liste;
  TTableauRessources changees{};
  WinTableauRessources::InitialiserListes(changees);
  for (std::uint32_t s : acceptees) {
    if (m.Appliquer(s))
      Traces::InsererTrie(s, changees[static_cast<std::size_t>(GR::Salle)]);
    else
      Traces::InsererTrie(s, liste.L);
  }
  // One marking for the whole set of changed rooms, done before the lists are freed. Failed rooms
  // are not marked.
  WinMAJRessource::MarquerTableauRessources(changees);
  WinTableauRessources::LibererListes(changees);
  if (liste.L.Nombre == 0) {
    Actualiser();
    return true;
  }
  Selectionner(liste.L);
  if (liste.L.Nombre == 1) {
    // A room deleted in the meantime has no name to show, so its existence decides which text is
    // used.
    const std::uint32_t s = liste.L.Valeur(1);
    Informer(WinSalle::ExisteSalle(s)
                 ? TraduireFormat("WinAffSalleEchecModificationSalleCourante_S", Nom(s))
                 : Traduire("WinAffSalleEchecModificationSalleEffacee"));
  } else {
    Informer(TraduireFormat("WinAffSalleEchecModificationTableauDeSalles_D",
                            static_cast<std::int32_t>(liste.L.Nombre)));
  }
  Actualiser();
  return liste.L.Nombre < acceptees.size();
}

}  // namespace

bool ModifierCapaciteSalles(const TListeNumeros& liste, std::int32_t capacite) {
  std::vector<std::uint32_t> salles;
  // Copied so that the order can be changed below without touching the caller's list.
  for (std::uint32_t k = 1; k <= liste.Nombre; ++k) salles.push_back(liste.Valeur(k));
  // A room whose capacity rises is checked before the groups it lies in,
  // any other after them, so that each check sees the capacities given
  // before it in the same change.
  const auto monte = [capacite](std::uint32_t s) {
    const std::int32_t k = WinSalle::CapaciteSalle(s);
    // A capacity of 0 does not count as rising. For a change to 30, a room at 20 rises, while one
    // at 0, 30 or 40 does not.
    return k != 0 && k < capacite;
  };
  const auto dans = [](std::uint32_t salle, std::uint32_t groupe) {
    // A room is never treated as lying in itself, which would ask it to come before or after its
    // own place.
    return salle != groupe && WinRelationSalles::SalleEstDansGroupeDeSalles(salle, groupe);
  };
  // Why the order matters: a room may not have fewer places than its group. Going from 20 to 30, a
  // group raised first would exceed its rooms; going from 40 to 30, a room lowered first would
  // fall below its group. Each move makes the indexes stale, so the search restarts until no pair
  // is out of order.
  for (bool deplace = true; deplace;) {
    deplace = false;
    for (std::size_t i = 0; i < salles.size() && !deplace; ++i)
      for (std::size_t j = 0; j < salles.size() && !deplace; ++j) {
        if (!dans(salles[i], salles[j])) continue;
        // Room i inside group j: it must come first when it rises, after otherwise.
        if (monte(salles[i]) ? i > j : i < j) {
          const std::uint32_t s = salles[i];
          salles.erase(salles.begin() + static_cast<std::ptrdiff_t>(i));
          // The same index suits both directions. With the group at 0 and the room at 1, inserting
          // at 0 puts the room before it. With the room at 0 and the group at 1, the removal moves
          // the group to 0 and inserting at 1 puts the room after it.
          salles.insert(salles.begin() + static_cast<std::ptrdiff_t>(j), s);
          deplace = true;
        }
      }
  }
  // Shared by all the checks of this change, to carry the capacities accepted but not yet written.
  // The lambda holds it by reference, which is valid because ModifierPlusieurs runs before this
  // function returns.
  TAssociationCardinalCardinal enAttente(0, false);
  TModificationMultiple m;
  m.Verifier = [&](std::uint32_t s, std::int32_t& valeur, std::string&) {
    const int v = WinSalle::VerifierCapaciteSalle(s, capacite, valeur, &enAttente);
    // The model answers 1 for accepted, while ModifierPlusieurs expects 0.
    return v == 1 ? 0 : v;
  };
  m.TexteUnRefus = [](std::uint32_t s, int v, std::int32_t valeur, const std::string&) {
    return TexteRefusCapacite(v, Nom(s), valeur);
  };
  m.TexteTousRefuses = [](std::uint32_t verdicts) {
    // Bit 2 stands for rooms below their group and bit 3 for groups above their rooms. With both,
    // 4 + 8 = 12, neither text would fit every room, so the general one is used.
    const bool groupe = (verdicts & (1u << 2)) != 0, fils = (verdicts & (1u << 3)) != 0;
    if (groupe && fils) return Traduire("WinAffSalleModificationImpossibleAucun");
    return Traduire(groupe ? "WinAffSalleCapaciteSalleFonctionGroupe"
                           : "WinAffSalleCapaciteSalleFonctionFils");
  };
  m.UnGroupe = "WinAffSalleConfirmationModificationCapaciteSalleUnGroupeDeSalles_S";
  m.UneSalle = "WinAffSalleConfirmationModificationCapaciteSalleUneSalle_S";
  m.Autres = "WinAffSalleConfirmationModificationCapaciteAutresSalles_D";
  m.Plusieurs = "WinAffSalleConfirmationModificationCapacitePlusieursSalles_D";
  m.Appliquer = [capacite](std::uint32_t s) { return WinSalle::ModifierCapaciteSalle(s, capacite); };
  // The reordered list is handed over, so checks and changes follow the same order.
  return ModifierPlusieurs(std::move(salles), m);
}

// Unlike the capacities, the list keeps its order and no pending values are passed: each check
// sees the numbers as stored, not those accepted for other rooms of the same change.
bool ModifierNombreSalles(const TListeNumeros& liste, std::int32_t nombre) {
  std::vector<std::uint32_t> salles;
  for (std::uint32_t k = 1; k <= liste.Nombre; ++k) salles.push_back(liste.Valeur(k));
  TModificationMultiple m;
  m.Verifier = [nombre](std::uint32_t s, std::int32_t& valeur, std::string& texte) {
    const WinSalle::TVerdictOccurences v = WinSalle::VerifierNombreDOccurencesSalle(s, nombre);
    // The limit and the text are passed out so that TexteUnRefus can rebuild the verdict, verdict
    // 13 needing both.
    valeur = v.Limite;
    texte = v.Texte;
    return WinSalle::VerdictOccurencesPermis(v.Verdict) ? 0 : v.Verdict;
  };
  m.TexteUnRefus = [](std::uint32_t s, int v, std::int32_t valeur, const std::string& texte) {
    return TexteRefusNombreSalles({v, valeur, texte}, Nom(s), WinSalle::NombreDOccurencesSalle(s));
  };
  m.TexteTousRefuses = [](std::uint32_t verdicts) {
    // Compares the whole set, not one bit: a reason has its text here only when all the rooms were
    // refused for it.
    switch (verdicts) {
      case 1u << 13:
        return Traduire("WinAffSalleModificationImpossibleGroupeNombreSallesTropGrandPourLeGroupePere");
      case 1u << 8:
        return Traduire("WinAffSalleModificationImpossibleNombreSallesTropPetitPourSalles");
      case 1u << 7:
        return Traduire("WinAffSalleModificationImpossibleNombreSallesTropPetit");
      case 1u << 11:
        return Traduire("WinAffSalleModificationImpossibleNombreSallesNul");
      case 1u << 10:
        // The limit is written here because this function receives only the set of verdicts, not
        // the limits found by the checks.
        return TraduireFormat("WinAffSalleModificationImpossibleNombreSallesTropGrand_D",
                              std::int32_t{100});
      default:
        break;
    }
    // Removing the lowest bit leaves something only if there were two reasons or more: 384 & 383 =
    // 256. A single reason not listed above, such as 1 << 2 = 4, gives 4 & 3 = 0 and the empty
    // text.
    if ((verdicts & (verdicts - 1)) != 0) return Traduire("WinAffSalleModificationImpossibleAucun");
    return std::string();
  };
  m.UnGroupe = "WinAffSalleConfirmationModificationNombreSallesUnGroupeDeSalles_S";
  m.UneSalle = "WinAffSalleConfirmationModificationNombreSallesUneSalle_S";
  m.Autres = "WinAffSalleConfirmationModificationNombreSallesAutresSalles_D";
  m.Plusieurs = "WinAffSalleConfirmationModificationNombreSallesPlusieursSalles_D";
  // Only changes the number; the marking of the rooms is done once by ModifierPlusieurs, where
  // ModifierNombreSalles for a single room does it itself.
  m.Appliquer = [nombre](std::uint32_t s) {
    return WinSalle::ModifierNombreDOccurencesSalle(s, nombre);
  };
  return ModifierPlusieurs(std::move(salles), m);
}

}  // namespace zem::WinAffSalle
