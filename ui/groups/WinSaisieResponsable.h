#pragma once
// A guardian as the user types or sees it (TSaisieResponsable), and what the
// entry and identification dialogs do with it without a screen: whether a
// guardian of the base matches what was typed (so that the user takes it
// rather than making a twin), the guardians that match, a guardian's
// students, the civilities and towns offered, and the creation of the
// guardian typed.
//
// Matching compares prefixes after ASCII upper-casing: "du" matches
// "DUPONT", but accented letters are compared as they are ("Élise" does not
// match "ELISE").

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ShortString.h"
#include "model/UniteTable.h"

namespace zem {

struct TSaisieResponsable {
  ShortString<20> Nom;
  ShortString<25> Prenoms;
  ShortString<25> Adresse1;
  ShortString<25> Adresse2;
  ShortString<5> CodePostal;
  ShortString<50> EMail;
  ShortString<20> Telephone;
  ShortString<20> TelephonePortable;
  ShortString<20> AutreTelephone;
  bool Actif = false;  // shown as active on the guardians sheet
  std::uint32_t Ville = 0;
  std::uint32_t Civilite = 0;
  std::uint32_t Responsable = 0;  // the guardian shown, 0 none
  bool Destinataire = false;      // receives the meetings' letters
  bool AvecSMS = false;
  // The guardian's other students (not among the selected ones), in name
  // order.
  std::vector<std::uint32_t> Freres;
};

namespace WinSaisieResponsable {

// The records of a table in the order of one of its indexes.
template <class Unite>
std::vector<std::uint32_t> NumerosDansLOrdre(Unite& unite, std::uint32_t index) {
  return unite.NumerosDansLOrdre(index);
}

// A matches B: the upper-cased A equals the upper-cased start of B.
bool CorrespondDebut(std::string_view a, std::string_view b);
// The entry matches the current guardian.
bool ResponsableCorrespond(const TSaisieResponsable& saisie);
// The guardians matching the entry, in name order, but `exclu` (0: none).
std::vector<std::uint32_t> ResponsablesCorrespondants(const TSaisieResponsable& saisie,
                                                      std::uint32_t exclu = 0);
// Whether one guardian (but `exclu`) matches.
bool ExisteResponsableCorrespondant(const TSaisieResponsable& saisie, std::uint32_t exclu = 0);

// The students of a guardian (as first guardian, then as second), each
// once, in name order.
std::vector<std::uint32_t> ElevesDuResponsable(std::uint32_t responsable);

// The civilities in name order: the combo's item k is the civility at rank
// k + 1; the item of a civility (-1 when it is no record).
std::vector<std::uint32_t> CivilitesParNom();
int ItemCivilite(std::uint32_t civilite);
// The text an item is drawn with: the civility's label, or the text of
// "WinAffCiviliteAucune" when it has none.
std::string TexteCivilite(std::uint32_t civilite);

// The towns in name order, with their labels.
std::vector<std::uint32_t> VillesParNom();
// The town of a text typed in a town combo: an existing town of that name
// (cut to 30), else a town made with it; 0 for an empty text or a refused
// creation.
std::uint32_t VilleDuTexte(std::string_view texte);

// The entry written into the record: the guardian's fields copied, texts
// cut to their capacity.
void ChargerResponsable(std::uint32_t responsable, TSaisieResponsable& saisie);

// What a validated entry makes: a guardian identified is returned as it is;
// otherwise the guardian typed is created with every field typed. When a
// guardian of the same name, first names, first address line and civility
// exists already, that one is taken as it is (what else was typed is not
// written to it) and the user is told; a creation refused for another
// reason gives 0 and the user is told. 0 for an entry without civility.
enum class TIssueCreation : std::uint8_t { Identifie, Cree, Existant, Refuse };
std::uint32_t ResponsableDeLaSaisie(const TSaisieResponsable& saisie, std::uint32_t identifie,
                                    TIssueCreation* issue = nullptr);

void Initialiser();
void Finaliser();

}  // namespace WinSaisieResponsable
}  // namespace zem
