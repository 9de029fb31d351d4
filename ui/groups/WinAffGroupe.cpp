/*
 * Carries out the user's actions on the groups list: creating, renaming, editing, extracting and
 * deleting groups, and feeding the list's rows to printing and export. The list's items are packed
 * numbers, which two functions build and take apart; the rest of the code works on plain group
 * numbers drawn from them. Edits go through the model first and, once accepted, ask for a new sort
 * and a refresh. A deletion runs in steps: selected items become groups, groups in use are set
 * aside with a reason, the user confirms, and what the model could not delete is reported.
 * Initialiser hooks the conversions and row builders into shared services and has to run before
 * the texts and list 5's conversions are used.
 */
#include "ui/groups/WinAffGroupe.h"

#include <algorithm>
#include <set>
#include <string>

#include "print/framework/WinPrUtl.h"
#include "app/noyau/WinAffichage.h"
#include "framework/ChaineComposee.h"
#include "framework/Format.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinContrat.h"
#include "model/resources/WinNiveau.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDomaine.h"
#include "model/resources/WinAffPlanning.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinRessource.h"
#include "store/Traces.h"
#include "store/WinFichier.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/courses/WinAffCours.h"
#include "ui/courses/WinTraiterCours.h"
#include "ui/groups/ListeGroupes.h"
#include "ui/groups/WinAffPartieDeClasse.h"
#include "ui/lists/WinAffRessource.h"
#include "exchange/text/WinExpor.h"
#include "ui/lists/WinPrApp.h"
#include "ui/lists/WinTri.h"
#include "ui/resources/classes/WinAffClasse.h"

namespace zem::WinAffGroupe {

namespace {

// The suffix of a key tells which values its text takes: _S one name, _D one count, _DD the
// refused count and then the total. A translation has to keep these in the same order. The $1 to
// $3 places take the reasons.
const Traduction::TTexte TextesAffGroupe[] = {
    {"WinRessoVVEnleverNomGroupe",
     "Voulez-vous enlever le nom des groupes sélectionnés de leurs cours (les groupes seront "
     "supprimés) "},
    {"WinAffProfesseurSuppressionImpossible", "Suppression impossible"},
    {"WinAffGroupeRefGroupeParDefaut", "c'est le groupe par défaut"},
    {"WinAffGroupeRefGroupeParRelationCoursRessource", "des cours l'utilisent"},
    {"WinAffGroupeSuppressionImpossibleUnGroupeUnReferencement_S",
     "Le groupe %s ne peut pas être supprimé : $1."},
    {"WinAffGroupeSuppressionImpossibleUnGroupeDeuxReferencements_S",
     "Le groupe %s ne peut pas être supprimé : $1 et $2."},
    {"WinAffGroupeSuppressionImpossibleUnGroupeTroisReferencements_S",
     "Le groupe %s ne peut pas être supprimé : $1, $2 et $3."},
    {"WinAffGroupeSuppressionImpossiblePlusieursGroupesUnReferencement_DD",
     "%d groupes sur %d ne peuvent pas être supprimés : $1."},
    {"WinAffGroupeSuppressionImpossiblePlusieursGroupesDeuxReferencements_DD",
     "%d groupes sur %d ne peuvent pas être supprimés : $1 ou $2."},
    {"WinAffGroupeSuppressionImpossiblePlusieursGroupesTroisReferencements_DD",
     "%d groupes sur %d ne peuvent pas être supprimés : $1, $2 ou $3."},
    {"WinAffGroupeSuppressionImpossibleTousLesGroupesUnReferencement",
     "Aucun de ces groupes ne peut être supprimé : $1."},
    {"WinAffGroupeSuppressionImpossibleTousLesGroupesDeuxReferencements",
     "Aucun de ces groupes ne peut être supprimé : $1 ou $2."},
    {"WinAffGroupeSuppressionImpossibleTousLesGroupesTroisReferencements",
     "Aucun de ces groupes ne peut être supprimé : $1, $2 ou $3."},
    {"WinAffGroupeConfirmationSuppressionUnGroupe_S", "Supprimer le groupe %s ?"},
    {"WinAffGroupeConfirmationSuppressionPlusieursGroupes_D", "Supprimer ces %d groupes ?"},
    {"WinAffGroupeConfirmationSuppressionAutresGroupes_D", "Supprimer les %d autres groupes ?"},
    {"WinAffGroupeErreurSuppressionUnGroupe_S", "Le groupe %s n'a pas pu être supprimé."},
    {"WinAffGroupeErreurSuppressionPlusieursGroupes_D",
     "%d groupes n'ont pas pu être supprimés."},
    {"WinAffGroupeContratIncorrect", "Contrat incorrect"},
    {"FicGepelevesDe", "élèves de"},
    {"WinAffGroupeChoixContrat", "Contrats"},
    {"FicRessoNiveaux", "Niveaux"},
    {"FicRessoBoutonFermer", "Fermer"},
    {"WinAffRessourceNiveauParDefaut", "Niveau par défaut"},
    {"FicRessoNomDejaDansListe", "Ce nom est déjà utilisé dans la liste."},
};

using Traduction::Traduire;
using Traduction::TraduireFormat;

// The uses that forbid a deletion: the default group (bit 0), courses
// (bit 3).
constexpr std::uint32_t MasqueUtilisations = 0x01 | 0x08;

// Takes a bit position, not a mask: position 3 stands for 0x08. A use added to MasqueUtilisations
// needs its own branch here, or its reason comes out as an empty text.
std::string NomReferenceGroupe(int bit) {
  if (bit == 0) return Traduire("WinAffGroupeRefGroupeParDefaut");
  if (bit == 3) return Traduire("WinAffGroupeRefGroupeParRelationCoursRessource");
  return {};
}

// The three keys give the wording for one, two and three reasons, in that order. The result can
// still hold %s or %d, which the caller fills with Format afterwards.
std::string Raisons(const char* cle1, const char* cle2, const char* cle3, std::uint32_t bits) {
  return ChaineComposee::TexteDesRaisons(Traduire(cle1), Traduire(cle2), Traduire(cle3), bits,
                                         &NomReferenceGroupe);
}

std::string NomGroupe(std::uint32_t groupe) {
  return std::string(WinGroupe::Unite().Valeur(groupe, &TGroupe::Nom));
}

// Strips spaces only, so tabs stay. For "  3A ", d is 2 and the last non-space is at 3, which
// gives a length of 2 and "3A". A text of spaces alone has to be caught first, since substr throws
// on a start of npos.
std::string Rogne(const std::string& t) {
  const auto d = t.find_first_not_of(' ');
  return d == std::string::npos ? std::string() : t.substr(d, t.find_last_not_of(' ') - d + 1);
}

void Bip() {
  if (WinAffClasse::Services.Bip) WinAffClasse::Services.Bip();
}

// Button sets are masks built from positions, hence the shift of mdbOk.
void NomRefuse() {
  Bip();
  VclDialogue::AfficherMessage(true, Traduire("FicRessoNomDejaDansListe"), {}, gmInformation,
                               BoutonsDeValeur(1u << mdbOk));
}

// A change of a value the groups may be sorted by: the lists sorted again
// when their column is among those given; the displays refreshed.
void Change(std::initializer_list<std::uint8_t> colonnes) {
  // Held by reference, because the request to sort again has to outlive this call.
  WinTri::TEtatTri& tri = WinTri::Etat();
  // Three variants have a stored sort column; a variant of 3 or more falls back to the first.
  const std::uint8_t colonne = tri.Reglages.Groupes[tri.VarianteGroupes < 3 ? tri.VarianteGroupes : 0];
  // Accumulates with |= so that a sort already asked for is not cancelled by a change to another
  // column.
  for (const std::uint8_t c : colonnes) tri.GroupesATrier |= c == colonne;
  WinAffichage::ActualiserAffichage(true, 0, 0, 0);
}

}  // namespace

// Packs a row of the list into one number: the group in the low 16 bits and, for a component row,
// the number of its link in the high 16. Group 12 alone gives 12; its component reached through
// link 5 gives (5 << 16) | 12 = 327692. On failure it returns false and leaves identifiant at 0.
// RessourceDeLIdentifiant is the reverse and must keep the same layout.
bool IdentifiantDeRessource(std::uint32_t groupe, std::uint32_t genre, std::uint32_t composante,
                            std::uint32_t genreComposante, std::uint32_t& identifiant) {
  identifiant = 0;
  if (genre != 1 || groupe > 0xFFFF) return false;
  if (genreComposante == 1 && composante == groupe) {
    identifiant = groupe;
    return true;
  }
  if ((genreComposante != 2 && genreComposante != 3) ||
      !WinRelationGroupeComposante::ExisteComposanteDuGroupe(
          groupe, static_cast<std::uint8_t>(genreComposante), composante))
    return false;
  std::uint32_t lien = 0;
  {
    // The link's number has to be read inside this block, while the search has just made that link
    // the current record; the guard covers the move in the relation table.
    TGardePosition garde(WinRelationGroupeComposante::Unite());
    if (WinRelationGroupeComposante::AllerALaRelationGroupeComposante(
            groupe, composante, static_cast<std::uint8_t>(genreComposante)))
      lien = WinRelationGroupeComposante::Unite().NumeroCourant();
  }
  // A link of 0 would give the same number as the group's own row, and one above 0xFFFF would lose
  // its high bits in the shift.
  if (lien == 0 || lien > 0xFFFF) return false;
  identifiant = (lien << 16) | groupe;
  return true;
}

// Unpacks what IdentifiantDeRessource built: 327692 gives link 5 and group 12. All four outputs
// are 0 when it returns false.
bool RessourceDeLIdentifiant(std::uint32_t identifiant, std::uint32_t& groupe,
                             std::uint32_t& genre, std::uint32_t& composante,
                             std::uint32_t& genreComposante) {
  groupe = genre = composante = genreComposante = 0;
  const std::uint32_t g = identifiant & 0xFFFF;
  if (identifiant > 0xFFFF) {
    const TRelationGroupeComposante* r =
        WinRelationGroupeComposante::Unite().Vue().Si(identifiant >> 16);
    // The link must still exist and still belong to the packed group. This rejects an identifier
    // kept from before the link was removed or its number given to another group.
    if (!r || r->Groupe != g) return false;
    groupe = g;
    genre = 1;
    composante = r->Composante;
    genreComposante = r->GenreComposante;
    return true;
  }
  if (!WinGroupe::Unite().Existe(g)) return false;
  // A group's own row names the group as its own component, with genre 1 on both sides, which is
  // the form IdentifiantDeRessource accepts for it.
  groupe = composante = g;
  genre = genreComposante = 1;
  return true;
}

// Returns the new group's number, or 0 when none was created. An empty name or a database open for
// consultation ends it silently; a name the model refuses is reported to the user.
std::uint32_t CreerGroupeDeLaListe(const std::string& nom) {
  const std::string n = Rogne(nom);
  if (n.empty() || WinFichier::EnConsultation()) return 0;
  if (!WinGroupe::CreerGroupe(n)) {
    NomRefuse();
    return 0;
  }
  // Relies on CreerGroupe leaving the new group as the current record, so the number is taken
  // before any other call can move it.
  const std::uint32_t g = WinGroupe::Unite().NumeroCourant();
  WinAffPartieDeClasse::ModifierEstExtraitGroupe(g, true);
  WinFichier::SignalerBaseModifiee();
  return g;
}

// Returns true when the group ends up with the wanted name, even if nothing had to be written.
bool ModifierNomGroupe(std::uint32_t groupe, const std::string& nom) {
  const std::string n = Rogne(nom);
  if (!WinGroupe::Unite().Existe(groupe)) return false;
  // Compared after trimming, so retyping the same name with spaces around it causes no write,
  // message or refresh. The comparison is exact: a change of case goes on to the model.
  if (n == NomGroupe(groupe)) return true;
  if (n.empty() || !WinGroupe::ModifierNomGroupe(groupe, n)) {
    NomRefuse();
    return false;
  }
  Change({ListeGroupes::ColNom});
  return true;
}

// An empty text counts as 0. Text that is not a number, or a negative one such as "-3", returns
// false without a message and leaves the group unchanged.
bool ModifierEffectifGroupe(std::uint32_t groupe, const std::string& texte) {
  const std::string t = Rogne(texte);
  int effectif = 0;
  if (!t.empty() && (!TryStrToInt(t, effectif) || effectif < 0)) return false;
  if (!WinGroupe::ModifierEffectifGroupe(groupe, effectif)) return false;
  // Both columns are given because the list may be sorted on either of them, and the new value
  // affects both.
  Change({ListeGroupes::ColEff, ListeGroupes::ColEffSaisi});
  return true;
}

bool ChoisirNiveauGroupe(std::uint32_t groupe) {
  const auto& choisir = WinAffRessource::ServicesModification.Choisir;
  if (!choisir || !WinGroupe::Unite().Existe(groupe)) return false;
  WinAffRessource::TChoixParametre choix = WinAffRessource::ChoixNiveaux(
      Traduire("FicRessoNiveaux"), Traduire("WinAffRessourceNiveauParDefaut"));
  choix.TexteAnnuler = Traduire("FicRessoBoutonFermer");
  const std::uint32_t r = choisir(choix);
  // Rows are answered from 1, so 0 means no choice was made.
  if (r < 1 || r > choix.NombreLignes) return false;
  // The search takes rows from 0, hence r - 1. When it finds no level for the row, the default
  // level is used, which is how the "Niveau par défaut" entry takes effect.
  std::uint32_t niveau = WinPrApp::ChercherNiveauParNumero(r - 1);
  if (niveau == 0) niveau = WinNiveau::Unite().NumeroParDefaut();
  if (!WinGroupe::ModifierNiveauGroupe(groupe, niveau)) return false;
  Change({ListeGroupes::ColNiv});
  return true;
}

// The callback returns false so that the traversal goes on to the next contract.
std::vector<std::uint32_t> ContratsParLibelle() {
  std::vector<std::uint32_t> contrats;
  WinContrat::ParcourirContrats(WinContrat::IndexCode, [&] {
    contrats.push_back(WinContrat::Unite().NumeroCourant());
    return false;
  });
  // The contracts arrive in the order of the code index; a stable sort keeps that order between
  // contracts with equal labels.
  std::stable_sort(contrats.begin(), contrats.end(), [](std::uint32_t a, std::uint32_t b) {
    return ComparerTexteLocale(WinContrat::LibelleContrat(a), WinContrat::LibelleContrat(b), true) < 0;
  });
  return contrats;
}

bool ChoisirContratGroupe(std::uint32_t groupe) {
  const auto& choisir = WinAffRessource::ServicesModification.Choisir;
  if (!ListeGroupes::ContratsGeres() || !choisir || !WinGroupe::Unite().Existe(groupe)) return false;
  // The displayed rows and the final lookup share this one list, so the row chosen and the
  // contract stored cannot drift apart.
  const std::vector<std::uint32_t> contrats = ContratsParLibelle();
  WinAffRessource::TChoixParametre choix;
  choix.Titre = Traduire("WinAffGroupeChoixContrat");
  choix.TexteAnnuler = Traduire("FicRessoBoutonFermer");
  choix.Colonnes = {{"1", 150}};
  choix.NombreLignes = static_cast<std::uint32_t>(contrats.size());
  // Captures the list by value, so the callback stays valid wherever the choice object is copied.
  // Here rows count from 0, whereas the answer counts from 1: answer 2 is contrats[1].
  choix.Texte = [contrats](std::uint32_t ligne, std::size_t) {
    return ligne < contrats.size() ? WinContrat::LibelleContrat(contrats[ligne]) : std::string();
  };
  const std::uint32_t r = choisir(choix);
  if (r < 1 || r > contrats.size()) return false;
  if (!WinGroupe::ModifierContratGroupe(groupe, contrats[r - 1])) return false;
  Change({ListeGroupes::ColContrat});
  return true;
}

// Component rows are dropped, so selecting just a component never leads to deleting its group. The
// set also removes duplicates and returns the groups in ascending order.
std::vector<std::uint32_t> GroupesDesIdentifiants(
    const std::vector<std::uint32_t>& identifiants) {
  std::set<std::uint32_t> groupes;
  for (const std::uint32_t i : identifiants)
    if (i < IdentifiantComposante) groupes.insert(i);
  return {groupes.begin(), groupes.end()};
}

// Splits the groups into those that may be deleted, returned in Groupes, and those in use, summed
// up in the Refus text. The parameter is taken by value because it is trimmed in place.
TSuppressionGroupes RetirerGroupesNonSupprimables(std::vector<std::uint32_t> groupes) {
  TSuppressionGroupes s;
  std::uint32_t bits = 0, refuses = 0, dernier = 0;
  TGardePosition garde(WinGroupe::Unite());
  // Goes backwards so that erasing position k shifts only groups already examined.
  for (std::size_t k = groupes.size(); k-- > 0;) {
    const auto retirer = [&] { groupes.erase(groupes.begin() + static_cast<std::ptrdiff_t>(k)); };
    // A group that no longer exists is dropped without counting as refused, so it appears in no
    // message.
    if (!WinGroupe::Unite().AllerA(groupes[k])) {
      retirer();
      continue;
    }
    const std::uint32_t usages = WinGroupe::Unite().Utilisations(MasqueUtilisations);
    if (usages == 0) continue;
    // Reasons are merged over all refused groups. If one is the default group and another is used
    // by courses, bits becomes 0x09 and the message gives both, joined by "ou", without saying
    // which applies to which.
    bits |= usages;
    ++refuses;
    dernier = groupes[k];
    retirer();
  }
  // From here on groupes has been moved from, so the tests below have to read s.Groupes.
  s.Groupes = std::move(groupes);
  if (refuses == 1) {
    s.Refus = Format(Raisons("WinAffGroupeSuppressionImpossibleUnGroupeUnReferencement_S",
                             "WinAffGroupeSuppressionImpossibleUnGroupeDeuxReferencements_S",
                             "WinAffGroupeSuppressionImpossibleUnGroupeTroisReferencements_S",
                             bits),
                     NomGroupe(dernier));
  } else if (refuses > 1 && !s.Groupes.empty()) {
    // The total is the refused plus the kept: with 2 refused and 3 kept, it reads "2 groupes sur
    // 5".
    s.Refus =
        Format(Raisons("WinAffGroupeSuppressionImpossiblePlusieursGroupesUnReferencement_DD",
                       "WinAffGroupeSuppressionImpossiblePlusieursGroupesDeuxReferencements_DD",
                       "WinAffGroupeSuppressionImpossiblePlusieursGroupesTroisReferencements_DD",
                       bits),
               static_cast<std::int32_t>(refuses),
               static_cast<std::int32_t>(refuses + s.Groupes.size()));
  } else if (refuses > 1) {
    s.Refus = Raisons("WinAffGroupeSuppressionImpossibleTousLesGroupesUnReferencement",
                      "WinAffGroupeSuppressionImpossibleTousLesGroupesDeuxReferencements",
                      "WinAffGroupeSuppressionImpossibleTousLesGroupesTroisReferencements", bits);
  }
  return s;
}

// Builds the text to show and says whether it is a question. With no group left, Demander keeps
// its initial value and the text is just the refusal, possibly empty. With 2 refused and 3 kept,
// the refusal comes first, then "Supprimer les 3 autres groupes ?" on the next line.
TConfirmationGroupes ConfirmationSuppressionGroupes(const TSuppressionGroupes& s) {
  TConfirmationGroupes c;
  c.Texte = s.Refus;
  if (s.Groupes.empty()) return c;
  if (!c.Texte.empty()) c.Texte += "\n";
  c.Demander = true;
  if (s.Groupes.size() == 1)
    c.Texte += TraduireFormat("WinAffGroupeConfirmationSuppressionUnGroupe_S",
                              NomGroupe(s.Groupes.front()));
  else
    c.Texte += TraduireFormat(s.Refus.empty()
                                  ? "WinAffGroupeConfirmationSuppressionPlusieursGroupes_D"
                                  : "WinAffGroupeConfirmationSuppressionAutresGroupes_D",
                              static_cast<std::int32_t>(s.Groupes.size()));
  return c;
}

// Returns the groups the model failed to delete. The result is also empty when everything was
// refused or the user declined, so an empty result does not prove that a deletion took place.
std::vector<std::uint32_t> SupprimerGroupes(const std::vector<std::uint32_t>& identifiants) {
  const TSuppressionGroupes s = RetirerGroupesNonSupprimables(GroupesDesIdentifiants(identifiants));
  const TConfirmationGroupes c = ConfirmationSuppressionGroupes(s);
  if (!c.Demander) {
    if (!c.Texte.empty())
      VclDialogue::AfficherMessage(true, c.Texte, Traduire("WinAffProfesseurSuppressionImpossible"),
                                   gmInformation, BoutonsDeValeur(1u << mdbOk));
    return {};
  }
  if (VclDialogue::AfficherMessage(true, c.Texte, {}, gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return {};
  TListeNumeros liste{};
  Traces::InitialiserListe(liste);
  for (const std::uint32_t g : s.Groupes) Traces::InsererTrie(g, liste);
  // The list works both ways: it goes in with the groups to delete, and what it holds afterwards
  // is taken as those that remain.
  WinGroupe::SupprimerGroupes(liste);
  std::vector<std::uint32_t> restes;
  // Positions in a TListeNumeros run from 1 to Nombre. The numbers are copied out before the list
  // is released.
  for (std::uint32_t k = 1; k <= liste.Nombre; ++k) restes.push_back(liste.Valeur(k));
  Traces::LibererListe(liste);
  if (!restes.empty())
    VclDialogue::AfficherMessage(
        true,
        restes.size() == 1
            ? TraduireFormat("WinAffGroupeErreurSuppressionUnGroupe_S", NomGroupe(restes.front()))
            : TraduireFormat("WinAffGroupeErreurSuppressionPlusieursGroupes_D",
                             static_cast<std::int32_t>(restes.size())),
        {}, gmInformation, BoutonsDeValeur(1u << mdbOk));
  return restes;
}

// Sets the extract flag of each group from the mode, whether the group is in selectionnes, and its
// present flag. It does not refresh the display.
void ExtraireGroupes(int mode, const std::vector<std::uint32_t>& selectionnes) {
  if (!WinGroupe::Unite().Handle()) return;
  const auto choisi = [&](std::uint32_t g) {
    return std::find(selectionnes.begin(), selectionnes.end(), g) != selectionnes.end();
  };
  std::vector<std::uint32_t> groupes;
  // The numbers are gathered first and the flags changed in a second loop, so no record is
  // modified while the traversal is running.
  WinGroupe::ParcourirGroupes(0, [&] {
    groupes.push_back(WinGroupe::Unite().NumeroCourant());
    return false;
  });
  for (const std::uint32_t g : groupes) {
    const bool avant = WinGroupe::Unite().Valeur(g, &TGroupe::EstExtrait);
    WinAffPartieDeClasse::ModifierEstExtraitGroupe(
        g, WinAffichage::ExtraitSelonMode(static_cast<std::uint8_t>(mode), choisi(g), avant));
  }
}

void SupprimerSelection() {
  TypeInfosListe& infos = WinAffichage::InfosListe(5);
  TListeNumeros selection{};
  Traces::InitialiserListe(selection);
  // The visual list, when there is one, is asked for its selection; otherwise the stored selection
  // is used.
  if (infos.Liste)
    infos.Liste->RecupereSelection(selection);
  else
    for (std::uint32_t i = 1; i <= infos.Selection.Nombre; ++i)
      Traces::InsererTrie(infos.Selection.Valeur(i), selection);
  std::vector<std::uint32_t> identifiants;
  for (std::uint32_t i = 1; i <= selection.Nombre; ++i) identifiants.push_back(selection.Valeur(i));
  Traces::LibererListe(selection);
  const std::vector<std::uint32_t> groupes = GroupesDesIdentifiants(identifiants);
  if (groupes.empty()) return;
  // The result is ignored because it is empty for a cancellation as well as for a success;
  // checking which groups still exist tells the two apart. As soon as one is gone, the whole
  // selection is cleared.
  SupprimerGroupes(identifiants);
  // Refused or cancelled, the selection stays as it was.
  if (std::all_of(groupes.begin(), groupes.end(),
                  [](std::uint32_t g) { return WinGroupe::Unite().Existe(g); }))
    return;
  WinAffichage::ViderSelectionListe(5);
  WinAffichage::ActualiserAffichage(true, 0, 0, 0);
}

// Removes the groups and thereby their names from the courses; no course is deleted. Returns the
// groups really deleted, empty if the user declines.
std::vector<std::uint32_t> SupprimerGroupesEtCours(const std::vector<std::uint32_t>& identifiants) {
  std::string question = Traduire("WinRessoVVEnleverNomGroupe");
  question += "?";
  if (VclDialogue::AfficherMessage(true, question, {}, gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return {};
  // Copied before anything is deleted, so that the courses not touched can be selected again at
  // the end.
  WinAffCours::TListeCours selection = WinAffCours::CopierSelectionCours();
  std::vector<std::uint32_t> cours, supprimes;
  const std::uint32_t parDefaut = WinGroupe::NumeroGroupeParDefaut();
  // As the list reads its rows: a component row stands for its group.
  std::set<std::uint32_t> groupes;
  // Keeps the low 16 bits, so 327692 and 12 both give group 12, once. Unlike in SupprimerGroupes,
  // a selected component is enough to have its group deleted.
  for (const std::uint32_t i : identifiants) groupes.insert(i & 0xFFFF);
  for (const std::uint32_t g : groupes) {
    if (g == parDefaut || !WinGroupe::Unite().Existe(g)) continue;
    // The courses have to be gathered before the group is deleted, since they are found through
    // the links that disappear with it.
    WinRelationCoursRessource::ParcourirCoursDeRessource(
        OctetDe(TGenreRessource::Groupe), g, WinCours::Enseignement,
        [&](void*) {
          cours.push_back(WinCours::Unite().NumeroCourant());
          return false;
        },
        nullptr, true, true, true, WinDomaine::AnneeComplete);
    WinAffPlanning::RetirerRessourcePlanning(TGenreRessource::Groupe, g);
    // Its links to courses go with it: the courses keep their other resources.
    if (WinGroupe::SupprimerGroupe(g, false)) supprimes.push_back(g);
  }
  // A course attended by two of the groups was gathered twice. Sorting makes unique work and is
  // also required by the binary search below.
  std::sort(cours.begin(), cours.end());
  cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
  if (supprimes.empty()) return supprimes;
  // Courses that used one of the groups leave the selection; the others stay selected.
  std::erase_if(selection, [&](std::uint32_t c) { return std::binary_search(cours.begin(), cours.end(), c); });
  WinAffCours::SelectionnerCours(selection);
  WinAffichage::ViderSelectionListe(WinAffichage::GenreListeCourante());
  WinFichier::SignalerBaseModifiee();
  WinAffichage::ActualiserAffichage(true, 0, 0, 0);
  WinTraiterCours::ActualiserGrillesPourCours(cours);
  return supprimes;
}

void SupprimerNomGroupe() {
  const TListeNumeros& s = WinAffichage::InfosListe(5).Selection;
  std::vector<std::uint32_t> identifiants;
  // Copied because s refers to the live selection, which SupprimerGroupesEtCours empties on its
  // way.
  for (std::uint32_t i = 1; i <= s.Nombre; ++i) identifiants.push_back(s.Valeur(i));
  if (identifiants.empty()) return;
  SupprimerGroupesEtCours(identifiants);
}

void Initialiser() {
  Traduction::AjouterTextes(TextesAffGroupe);
  // The groups list's items: a group's number, a component row's link
  // above it; both stand for the group.
  TypeInfosListe& i = WinAffichage::InfosListe(5);
  // The component is dropped on purpose: the caller receives the group for either kind of row.
  i.ElementVersRessource = [](std::uint32_t element, std::uint32_t& numero, std::uint32_t& genre) {
    std::uint32_t composante = 0, genreComposante = 0;
    return RessourceDeLIdentifiant(element, numero, genre, composante, genreComposante);
  };
  // Passing the number as both group and component asks for the group's own row. Any genre other
  // than 1 therefore gives 0.
  i.RessourceVersElement = [](std::uint32_t numero, std::uint32_t genre) -> std::uint32_t {
    std::uint32_t identifiant = 0;
    IdentifiantDeRessource(numero, genre, numero, genre, identifiant);
    return identifiant;
  };
  // A print and an export go through the groups (and their components,
  // which give their group as second number) as the list sorts them.
  static const auto lignesDeLaListe = [](std::uint16_t code) {
    const WinTri::TEtatTri& etat = WinTri::Etat();
    // The same fallback as in Change, so that printing follows the column the list is sorted on.
    const std::uint8_t tri = etat.Reglages.Groupes[etat.VarianteGroupes < 3 ? etat.VarianteGroupes : 0];
    ListeGroupes::TContexte contexte;
    contexte.Identifiants = WinPrUtl::SelectionDeLaListe(5);
    // Without this service, components are treated as not displayed.
    contexte.PreferenceComposantes = WinPrUtl::Services.ComposantesAffichees &&
                                     WinPrUtl::Services.ComposantesAffichees(WinPrUtl::GenreGroupe);
    contexte.Periode = WinDomaine::PeriodeSelectionnee;
    ListeGroupes::TListe liste;
    // A stored column outside 1 to NombreColonnes - 1 is replaced by the name column.
    liste.Construire(tri >= 1 && tri < ListeGroupes::NombreColonnes ? tri
                                                                    : std::uint8_t{ListeGroupes::ColNom},
                     code, contexte);
    std::vector<WinPrUtl::TLigneListeImprimee> lignes;
    // Genre 0 is a group, 1 a class and anything else a part of a class. A group row has 0 as its
    // second number because it has no parent.
    for (const ListeGroupes::TLigne& l : liste.Lignes()) {
      if (l.Genre == 0)
        lignes.push_back({l.Groupe, WinPrUtl::GenreGroupe, 0});
      else if (l.Genre == 1)
        lignes.push_back({l.Classe, WinPrUtl::GenreClasse, l.Groupe});
      else
        lignes.push_back({l.Partie, WinPrUtl::GenrePartie, l.Groupe});
    }
    return lignes;
  };
  WinPrUtl::Services.InitialiserListeGroupes = lignesDeLaListe;
  WinExpor::Services.LignesGroupes = [] {
    std::vector<WinExpor::TLigneListe> rangs;
    // The export reuses the print rows, so both give the same order. The row builder is static,
    // which lets this callback use it without capturing it.
    for (const WinPrUtl::TLigneListeImprimee& l : lignesDeLaListe(40))
      rangs.push_back({l.Ressource, l.Genre == WinPrUtl::GenreGroupe    ? WinExpor::LigneGroupe
                                    : l.Genre == WinPrUtl::GenreClasse ? WinExpor::LigneClasse
                                                                       : WinExpor::LignePartie});
    return rangs;
  };
}

// Detaches the two conversions from list 5, which then has no way to turn an item into a resource
// or back until Initialiser runs again.
void Finaliser() {
  TypeInfosListe& i = WinAffichage::InfosListe(5);
  i.ElementVersRessource = nullptr;
  i.RessourceVersElement = nullptr;
}

}  // namespace zem::WinAffGroupe
