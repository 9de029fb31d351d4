/*
 * Lists the partitions of a class and the parts of a partition by name, and creates, renames and
 * deletes them for a display. The creating and renaming functions trim the typed name and test the
 * records they depend on before handing the work to the model; a refusal from the model is told as
 * a name already taken. A change that succeeds ends by signalling the base as modified. The model
 * works largely on the current record of shared tables, so the order of moves, reads and writes
 * matters. Initialiser has to run first, since messages are looked up by key.
 */
#include "ui/groups/WinAffPartition.h"

#include <algorithm>
#include <utility>

#include "framework/ChaineComposee.h"
#include "framework/Format.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinPartition.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinPartieDeClasse.h"
#include "store/WinFichier.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/resources/classes/WinAffClasse.h"

namespace zem::WinAffPartition {

namespace {

using Traduction::Traduire;
using Traduction::TraduireFormat;

// In the refusal texts, $1 to $3 take the reasons when the sentence is composed, and %s takes the
// partition's name in a later Format call.
const Traduction::TTexte TextesAffPartition[] = {
    {"WinAffPartitionRefPartitionSuppressionPartieDeClasseImpossible",
     "une de ses parties ne peut pas être supprimée"},
    {"WinAffPartitionConfirmationSuppressionUnePartition_S",
     "Supprimer la partition %s et ses parties ?"},
    {"WinAffPartitionSuppressionImpossibleUnePartitionUnReferencement_S",
     "La partition %s ne peut pas être supprimée : $1."},
    {"WinAffPartitionSuppressionImpossibleUnePartitionDeuxReferencements_S",
     "La partition %s ne peut pas être supprimée : $1 et $2."},
    {"WinAffPartitionSuppressionImpossibleUnePartitionTroisReferencements_S",
     "La partition %s ne peut pas être supprimée : $1, $2 et $3."},
    {"FicAffParties/ClasseNExistePlus", "Cette classe n'existe plus."},
    {"FicAffPartiesNomDejaDansListe", "Ce nom est déjà dans la liste."},
};

// Strips blanks at both ends and keeps those inside: "  A B " gives "A B". Only the space
// character counts, so a tab stays.
std::string Rogner(const std::string& t) {
  const auto d = t.find_first_not_of(' ');
  // A text of blanks alone ends here; otherwise substr would get npos as its start and throw.
  if (d == std::string::npos) return {};
  return t.substr(d, t.find_last_not_of(' ') - d + 1);
}

// A refusal told: a beep, then its message.
TRefusNom Refuser(TRefusNom refus) {
  // The beep is a hook that may be unset, hence the test.
  if (WinAffClasse::Services.Bip) WinAffClasse::Services.Bip();
  // Whatever is not ClasseDisparue gets the name-taken text, so callers pass only ClasseDisparue
  // or NomPris and return NomVide and Introuvable themselves, without a message.
  const char* cle =
      refus == TRefusNom::ClasseDisparue ? "FicAffParties/ClasseNExistePlus" : "FicAffPartiesNomDejaDansListe";
  VclDialogue::AfficherMessage(true, Traduire(cle), {}, gmInformation, BoutonsDeValeur(1u << mdbOk));
  return refus;
}

// Walks the records, pairs each name with its record number and sorts the pairs. nom reads the
// table's buffer, so parcourir has to walk the same table as unite. Equal names fall back to the
// lower number first. Names compare byte by byte, so "Z" comes before "a".
template <class Parcourir, class Nom>
std::vector<std::uint32_t> EnOrdreDeNom(Parcourir&& parcourir, TUniteTable& unite, Nom&& nom) {
  std::vector<std::pair<std::string, std::uint32_t>> v;
  parcourir([&] {
    v.emplace_back(nom(), unite.NumeroCourant());
    // False lets the walk go on to the next record.
    return false;
  });
  std::sort(v.begin(), v.end());
  std::vector<std::uint32_t> numeros;
  for (const auto& [n, numero] : v) numeros.push_back(numero);
  return numeros;
}

}  // namespace

std::vector<std::uint32_t> PartitionsDeLaClasse(std::uint32_t classe) {
  return EnOrdreDeNom(
      [classe](const std::function<bool()>& a) {
        return WinPartition::ParcourirPartitionsDeLaClasse(classe, a);
      },
      WinPartition::Unite(), [] { return WinPartition::Unite().Tampon()->Nom.str(); });
}

std::vector<std::uint32_t> PartiesDeLaPartition(std::uint32_t partition) {
  return EnOrdreDeNom(
      [partition](const std::function<bool()>& a) {
        return WinPartieDeClasse::ParcourirPartiesDeLaPartition(partition, a);
      },
      WinPartieDeClasse::Unite(), [] { return WinPartieDeClasse::Unite().Tampon()->Nom.str(); });
}

// The class is tested before the name, so a vanished class is told even when nothing was typed.
// numero stays 0 on every refusal.
TRefusNom CreerPartitionDeLaClasse(std::uint32_t classe, const std::string& nom,
                                   std::uint32_t& numero) {
  numero = 0;
  if (classe == 0 || !WinClasse::Unite().Existe(classe)) return Refuser(TRefusNom::ClasseDisparue);
  const std::string n = Rogner(nom);
  if (n.empty()) return TRefusNom::NomVide;
  if (!WinPartition::CreerPartition(n, classe, false))
    return Refuser(TRefusNom::NomPris);
  // Relies on the creation leaving the table on the new record; nothing may move it before this
  // read.
  numero = WinPartition::Unite().NumeroCourant();
  WinFichier::SignalerBaseModifiee();
  return TRefusNom::Aucun;
}

TRefusNom RenommerPartition(std::uint32_t partition, const std::string& nom) {
  if (!WinPartition::Unite().Existe(partition)) return TRefusNom::Introuvable;
  const std::string n = Rogner(nom);
  if (n.empty()) return TRefusNom::NomVide;
  // Compared after trimming: typing "A " over "A" writes nothing, and the base is not signalled as
  // modified.
  if (n == WinPartition::Unite().Valeur(partition, &TPartition::Nom)) return TRefusNom::Aucun;
  // The rename acts on the current record; the guard puts the caller's position back on return.
  TGardePosition garde(WinPartition::Unite());
  WinPartition::Unite().AllerA(partition);
  if (!WinPartition::ModifierNomPartitionCourante(n))
    return Refuser(TRefusNom::NomPris);
  WinFichier::SignalerBaseModifiee();
  return TRefusNom::Aucun;
}

TRefusNom CreerPartieDeLaPartition(std::uint32_t partition, const std::string& nom,
                                   std::uint32_t& numero) {
  numero = 0;
  if (!WinPartition::Unite().Existe(partition)) return TRefusNom::Introuvable;
  // The class comes from the partition's own record, so the caller cannot pair a partition with a
  // foreign class.
  const std::uint32_t classe = WinPartition::Unite().Valeur(partition, &TPartition::Classe);
  if (!WinClasse::Unite().Existe(classe)) return Refuser(TRefusNom::ClasseDisparue);
  const std::string n = Rogner(nom);
  if (n.empty()) return TRefusNom::NomVide;
  if (!WinPartieDeClasse::CreerPartieDeClasse(n, classe, partition, false))
    return Refuser(TRefusNom::NomPris);
  numero = WinPartieDeClasse::Unite().NumeroCourant();
  WinFichier::SignalerBaseModifiee();
  return TRefusNom::Aucun;
}

TRefusNom RenommerPartie(std::uint32_t partie, const std::string& nom) {
  if (!WinPartieDeClasse::Unite().Existe(partie)) return TRefusNom::Introuvable;
  const std::string n = Rogner(nom);
  if (n.empty()) return TRefusNom::NomVide;
  if (n == WinPartieDeClasse::Unite().Valeur(partie, &TPartieDeClasse::Nom))
    return TRefusNom::Aucun;
  // Two parts of one partition may not share a name, whatever its case.
  const std::uint32_t partition = WinPartieDeClasse::Unite().Valeur(partie, &TPartieDeClasse::Partition);
  bool pris = false;
  {
    TGardePosition garde(WinPartieDeClasse::Unite());
    // The search may find the part being renamed, which is no clash: changing "groupe a" to
    // "Groupe A" finds the part itself and goes on. NumeroCourant means something here only when
    // the search succeeded, hence the order of the two tests.
    pris = WinPartieDeClasse::AllerALaPartieDeClasseDeNom(partition, n) &&
           WinPartieDeClasse::Unite().NumeroCourant() != partie;
  }
  // The model is not called once the name is known to be taken; its own refusal ends in the same
  // message.
  if (pris || !WinPartieDeClasse::ModifierNomPartieDeClasse(partie, n))
    return Refuser(TRefusNom::NomPris);
  WinFichier::SignalerBaseModifiee();
  return TRefusNom::Aucun;
}

// Passed to TexteDesRaisons to word a use bit; a bit other than BitPartieUtilisee gives an empty
// text.
std::string NomReferencePartition(int bit) {
  return bit == WinPartition::BitPartieUtilisee
             ? Traduire("WinAffPartitionRefPartitionSuppressionPartieDeClasseImpossible")
             : std::string();
}

bool SupprimerPartitionCourante() {
  // The number is kept because the deletion further down has to find this same record again.
  const std::uint32_t partition = WinPartition::Unite().NumeroCourant();
  if (!WinPartition::Unite().Existe(partition)) return false;
  // The name is copied before the use check and the dialogs, as the buffer follows the table's
  // position.
  const std::string nom = WinPartition::Unite().Tampon()->Nom.str();
  const std::uint32_t utilisations =
      WinPartition::UtilisationsPartitionCourante(WinPartition::MasqueUtilisee);
  // Any use bit ends the matter with a message, and the confirmation is not asked.
  if (utilisations != 0) {
    const std::string modele = ChaineComposee::TexteDesRaisons(
        Traduire("WinAffPartitionSuppressionImpossibleUnePartitionUnReferencement_S"),
        Traduire("WinAffPartitionSuppressionImpossibleUnePartitionDeuxReferencements_S"),
        Traduire("WinAffPartitionSuppressionImpossibleUnePartitionTroisReferencements_S"),
        utilisations, &NomReferencePartition);
    VclDialogue::AfficherMessage(true, Format(modele, nom),
                                 Traduire("WinAffProfesseurSuppressionImpossible"), gmInformation,
                                 BoutonsDeValeur(1u << mdbOk));
    return false;
  }
  if (VclDialogue::AfficherMessage(
          true, TraduireFormat("WinAffPartitionConfirmationSuppressionUnePartition_S", nom), {},
          gmConfirmation, BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return false;
  // The deletion acts on the current record, so the position is set again after the question
  // instead of being assumed unchanged.
  WinPartition::Unite().AllerA(partition);
  if (!WinPartition::SupprimerPartitionCourante(false)) return false;
  WinFichier::SignalerBaseModifiee();
  return true;
}

// Moves the table to the partition and does not restore the earlier position, so a caller that
// needs its own place must save it.
bool SupprimerPartition(std::uint32_t partition) {
  if (!WinPartition::Unite().Existe(partition)) return false;
  WinPartition::Unite().AllerA(partition);
  return SupprimerPartitionCourante();
}

void Initialiser() { Traduction::AjouterTextes(TextesAffPartition); }
void Finaliser() {}

}  // namespace zem::WinAffPartition
