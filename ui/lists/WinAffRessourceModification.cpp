// The commands that give one discipline, civility, site, level, maximum of
// overtime or head count to every item selected in the current list.

#include <algorithm>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "framework/Crochets.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationSalles.h"
#include "model/relations/WinSite.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinNiveau.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/lists/WinPrApp.h"
#include "ui/lists/WinTri.h"

namespace zem::WinAffRessource {

namespace {

using Traduction::Traduire;

// Each pair is a key and its French text. InitialiserModification registers them, and the commands
// below look them up by key with Traduire, so a key changed here has to change at its use too.
const Traduction::TTexte Textes[] = {
    {"FicRessoDisciplines", "Disciplines"},
    {"FicRessoCivilites", "Civilités"},
    {"FicRessoSites", "Sites"},
    {"FicRessoNiveaux", "Niveaux"},
    {"FicRessoHSMax", "Heures supplémentaires maximum"},
    {"FicRessoRien", "(aucune)"},
    {"FicCoursAucune", "Aucune"},
    {"WinAffRessourceAnnuler", "Annuler"},
    {"WinAffRessourceConfirmerModifDiscipline",
     "Confirmez-vous la modification de la discipline de toute la sélection ?"},
    {"WinAffRessourceConfirmerModifCivilite",
     "Confirmez-vous la modification de la civilité de toute la sélection ?"},
    {"WinAffRessourceConfirmerModifSite",
     "Confirmez-vous la modification du site de toute la sélection ?"},
    {"WinAffRessourceConfirmerModifNiveau",
     "Confirmez-vous la modification du niveau de toute la sélection ?"},
    {"WinAffRessourceConfirmerModifHSMax",
     "Confirmez-vous la modification des heures supplémentaires maximum de toute la sélection ?"},
    {"WinAffRessourceConfirmerModifEffectif",
     "Confirmez-vous la modification de l'effectif de toute la sélection ?"},
    {"WinAffRessourcePasSitePourSalleLiee",
     "Le site d'une salle appartenant à un groupe de salles ne peut pas être modifié."},
    {"WinAffRessourceNonModifiees", "Les éléments suivants n'ont pas été modifiés :"},
    {"WinAffRessourceRepercuterNiveauClasse",
     "Voulez-vous répercuter la modification du niveau de la classe sur celui de ses groupes ?"},
    {"WinAffRessourceRepercuterNiveauClasses",
     "Répercuter la modification du niveau des classes sur celui de leurs groupes."},
};

// Two numberings that must not be mixed: these say which list is on screen, the Genre constants
// below say what kind of resource a row stands for. A class is 3 as a list but 2 as a resource,
// and 3 as a resource is a class part.
constexpr std::uint32_t ListeMatieres = 1, ListeProfesseurs = 2, ListeClasses = 3,
                        ListeGroupes = 5;
constexpr std::uint8_t GenreProfesseur = 0, GenreGroupe = 1, GenreClasse = 2, GenrePartie = 3,
                       GenreSalle = 4;

// The selected items of the current list kind.
std::vector<std::uint32_t> ElementsSelectionnes(std::uint32_t genreListe) {
  // The numbers are copied out of Selection, read from 1 to Nombre, so the write loops work on a
  // fixed set while lists are sorted and refreshed.
  std::vector<std::uint32_t> v;
  const TListeNumeros& s = WinAffichage::InfosListe(genreListe).Selection;
  for (std::uint32_t i = 1; i <= s.Nombre; ++i) v.push_back(s.Valeur(i));
  return v;
}

// The resource an item stands for (the row's own element: a part for a
// part's row): through the list window, else through the kind's item
// procedure.
bool RessourceDe(std::uint32_t genreListe, std::uint32_t element, std::uint32_t& numero,
                 std::uint32_t& genre) {
  // n and g only receive the first pair that RessourceDeLElement gives back, which is not used
  // here. Callers must test the result before they read numero and genre; a list kind with no
  // ElementVersRessource gives false.
  std::uint32_t n = 0, g = 0;
  if (RessourceDeLElement(genreListe, element, n, g, numero, genre)) return true;
  const TypeInfosListe& infos = WinAffichage::InfosListe(genreListe);
  return infos.ElementVersRessource && infos.ElementVersRessource(element, numero, genre);
}

bool Confirmer(const std::string& texte) {
  return VclDialogue::AfficherMessage(true, texte, std::string(), gmConfirmation,
                                      BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) == mrYes;
}
void Informer(const std::string& texte) {
  VclDialogue::AfficherMessage(true, texte, std::string(), gmInformation,
                               BoutonsDeValeur(1u << mdbOk));
}

// The resources a table refused, named in one message.
class TRefus {
 public:
  void Ajouter(std::string nom) { noms_.push_back(std::move(nom)); }
  void Signaler() const { SignalerNonModifiees(noms_); }

 private:
  std::vector<std::string> noms_;
};

std::uint32_t NumeroAuRang(void* handle, std::uint32_t rang, std::uint32_t index) {
  return Xi::NumeroAuRang(handle, rang, index);
}

// The first steps every command shares: the choice, then the confirmation
// of a change of several items. The row chosen (from 1), 0 to stop.
std::uint32_t ChoisirEtConfirmer(const TChoixParametre& choix, std::size_t nombreElements,
                                 const char* cleConfirmation) {
  if (nombreElements == 0 || !ServicesModification.Choisir) return 0;
  const std::uint32_t r = ServicesModification.Choisir(choix);
  // The bound is asked after the dialogue returns, not before: a choice such as the disciplines
  // can gain a row while it is open.
  if (r == 0 || r > NombreDeLignes(choix)) return 0;
  if (nombreElements >= 2 && cleConfirmation && !Confirmer(Traduire(cleConfirmation))) return 0;
  return r;
}

// The list refreshed, then the display beside it, whose sheet may show a
// resource just changed (a teacher's civility on his identity sheet).
void ActualiserListe(std::uint32_t genreListe) {
  if (const auto l = WinAffichage::InfosListe(genreListe).Liste) l->Actualiser(true);
  WinAffichage::ActualiserAffichage(false, 0, 0, 0);
}
void ActualiserListeCourante() { ActualiserListe(WinAffichage::GenreListeCourante()); }

// The teachers sorted again when their list is sorted on that column.
void RetrierProfesseurs(std::uint8_t colonne) {
  // The column numbers passed in are catalogue indices of the teacher columns in WinColon: 1 is
  // ColProfCiv, 19 ColProfDisci, 28 ColProfHSMax. Moving an entry of EntreesProfesseurs without
  // changing them would leave the list in a stale order.
  if (WinTri::Etat().Reglages.Professeurs[0] == colonne) WinTri::TrierProfesseurs(0, false, false);
}

}  // namespace

TChoixParametre ChoixDisciplines(const std::string& titre) {
  void* h = WinDiscipline::Unite().Handle();
  TChoixParametre choix;
  choix.Titre = titre;
  choix.Colonnes = {{"1", 70}, {"2", 120}};
  choix.NombreLignes = WinDiscipline::NombreDeDisciplines();
  // ligne counts from 0 and ranks from 1, hence ligne + 1. Row 0 is the first record of the name
  // index and stands for no discipline: it shows "Aucune" in the first column and nothing in the
  // second.
  choix.Texte = [h](std::uint32_t ligne, std::size_t colonne) -> std::string {
    const std::uint32_t d = NumeroAuRang(h, ligne + 1, WinDiscipline::IndexLibelleNom);
    if (colonne == 0)
      return ligne == 0 ? Traduire("FicCoursAucune") : WinDiscipline::NomDiscipline(d);
    return ligne == 0 ? std::string() : WinDiscipline::LibelleDiscipline(d);
  };
  choix.Parseur = &ChercherDiscipline;
  // "Nouveau" opens the disciplines' settings page; the new discipline is
  // a row at once.
  choix.ObjetNouveau = 2;
  // NombreLignes is a count taken when the choice was built; this gives a fresh one once "Nouveau"
  // has added a record.
  choix.Recompter = [] { return WinDiscipline::NombreDeDisciplines(); };
  return choix;
}

// Gives the row, counted from 1, at which the typed text stands in the name index. A search result
// outside 1 to the count falls back to the last row: with 12 disciplines, 13 gives 12. An empty
// table gives 0, as does one without a handle.
std::uint32_t ChercherDiscipline(const std::string& texte) {
  TUniteTable& u = WinDiscipline::Unite();
  if (!u.Handle()) return 0;
  // The search reads its key from the table's own record buffer, so the buffer is cleared and
  // given the text first; the guard has to be in place before that.
  const TGardePosition garde(u);
  *WinDiscipline::Unite().Tampon() = TDiscipline{};
  WinDiscipline::Unite().Tampon()->Libelle = texte;
  const std::uint32_t rang = Xi::Chercher(u.Handle(), WinDiscipline::IndexLibelleNom);
  const std::uint32_t nombre = WinDiscipline::NombreDeDisciplines();
  return rang >= 1 && rang <= nombre ? rang : nombre;
}

// The row chosen counts from 1, like the ranks, so it is used as it is: choosing the third row
// gives 3, the record that Texte read as ligne 2, rank 3.
std::uint32_t DisciplineDuChoix(std::uint32_t ligne) {
  return NumeroAuRang(WinDiscipline::Unite().Handle(), ligne, WinDiscipline::IndexLibelleNom);
}

// Works on the subjects' list and on lists that have teacher rows. The discipline number is found
// once from the row, before the loop, and then written to each item.
void ModifierDisciplineSelection() {
  const std::uint32_t genreListe = WinAffichage::GenreListeCourante();
  const std::vector<std::uint32_t> elements = ElementsSelectionnes(genreListe);
  const std::uint32_t r = ChoisirEtConfirmer(ChoixDisciplines(Traduire("FicRessoDisciplines")), elements.size(),
                                             "WinAffRessourceConfirmerModifDiscipline");
  if (r == 0) return;
  const std::uint32_t discipline = DisciplineDuChoix(r);
  TRefus refus;
  for (const std::uint32_t e : elements) {
    // In the subjects' list the item number is itself the subject's number, so RessourceDe is not
    // needed. Elsewhere an item that is not a teacher is passed over without being named as
    // refused.
    if (genreListe == ListeMatieres) {
      if (!WinMatiere::ModifierDisciplineMatiere(e, discipline))
        refus.Ajouter(WinMatiere::Unite().Valeur(e, &TMatiere::Code));
      continue;
    }
    std::uint32_t numero = 0, genre = 0;
    if (!RessourceDe(genreListe, e, numero, genre) || genre != GenreProfesseur) continue;
    if (!WinProfesseur::ModifierDisciplineProfesseur(numero, discipline))
      refus.Ajouter(NomRessource(GenreProfesseur, numero, 2, 0));
  }
  // Order matters from here: the sort goes before the refresh so that the list is redrawn in its
  // new order, and the message on refusals comes last, over an up-to-date list.
  UniteTable::SignalerBaseModifiee();
  RetrierProfesseurs(19);
  ActualiserListeCourante();
  refus.Signaler();
}

TChoixParametre ChoixCivilites() {
  void* h = WinCivilite::Unite().Handle();
  TChoixParametre choix;
  choix.Titre = Traduire("FicRessoCivilites");
  choix.Colonnes = {{"1", 140}};
  choix.NombreLignes = WinCivilite::NombreDeCivilites();
  choix.Texte = [h](std::uint32_t ligne, std::size_t) -> std::string {
    if (ligne == 0) return Traduire("FicRessoRien");
    return WinCivilite::LibelleCivilite(NumeroAuRang(h, ligne + 1, WinCivilite::IndexLibelle));
  };
  return choix;
}

std::uint32_t CiviliteDuChoix(std::uint32_t ligne) {
  return NumeroAuRang(WinCivilite::Unite().Handle(), ligne, WinCivilite::IndexLibelle);
}

// Leaves the course of the command to ModifierProfesseursSelectionnes and gives it just the write,
// which turns the row into a civility number.
void ModifierCiviliteSelection() {
  ModifierProfesseursSelectionnes(ChoixCivilites(), "WinAffRessourceConfirmerModifCivilite", 1,
                                  [](std::uint32_t professeur, std::uint32_t ligne) {
                                    return WinProfesseur::ModifierCiviliteProfesseur(
                                        professeur, CiviliteDuChoix(ligne));
                                  });
}

void SignalerNonModifiees(const std::vector<std::string>& noms) {
  if (noms.empty()) return;
  std::string t = Traduire("WinAffRessourceNonModifiees");
  for (const std::string& n : noms) t.append("\n").append(n);
  Informer(t);
}

// The shared course of the teacher commands: choose, confirm, write, sort, refresh, report. It
// returns false when the user stopped or nothing was selected, and true once the write loop has
// run, even if some teachers were refused.
bool ModifierProfesseursSelectionnes(
    const TChoixParametre& choix, const char* cleConfirmation, std::uint8_t colonneTri,
    const std::function<bool(std::uint32_t professeur, std::uint32_t ligne)>& ecrire) {
  const std::vector<std::uint32_t> elements = ElementsSelectionnes(ListeProfesseurs);
  std::uint32_t r = 0;
  // A choice with no rows means the caller already has its value: no dialogue is opened, the
  // confirmation is asked from two teachers on, and ecrire gets ligne 0.
  if (choix.NombreLignes != 0) {
    r = ChoisirEtConfirmer(choix, elements.size(), cleConfirmation);
    if (r == 0) return false;
  } else if (elements.empty() ||
             (elements.size() >= 2 && cleConfirmation && !Confirmer(Traduire(cleConfirmation)))) {
    return false;
  }
  TRefus refus;
  for (const std::uint32_t e : elements) {
    std::uint32_t numero = 0, genre = 0;
    if (!RessourceDe(ListeProfesseurs, e, numero, genre) || genre != GenreProfesseur) continue;
    if (!ecrire(numero, r)) refus.Ajouter(NomRessource(GenreProfesseur, numero, 2, 0));
  }
  UniteTable::SignalerBaseModifiee();
  RetrierProfesseurs(colonneTri);
  ActualiserListe(ListeProfesseurs);
  refus.Signaler();
  return true;
}

void ModifierSiteSelection() {
  const std::uint32_t genreListe = WinAffichage::GenreListeCourante();
  const std::vector<std::uint32_t> elements = ElementsSelectionnes(genreListe);
  // Only the rooms outside room groups take a site: those of a group share
  // its site.
  std::vector<std::uint32_t> salles;
  for (const std::uint32_t e : elements) {
    std::uint32_t numero = 0, genre = 0;
    if (RessourceDe(genreListe, e, numero, genre) && genre == GenreSalle &&
        WinRelationSalles::GroupeDeSallesDeLaSalle(numero) == 0)
      salles.push_back(numero);
  }
  // Tested before the message below, so that an empty selection ends quietly instead of being told
  // about room groups.
  if (elements.empty()) return;
  // The message is for a selection in which no room can take a site. With at least one such room
  // the command goes on for those alone.
  if (salles.empty()) {
    Informer(Traduire("WinAffRessourcePasSitePourSalleLiee"));
    return;
  }
  void* h = WinSite::Unite().Handle();
  TChoixParametre choix;
  choix.Titre = Traduire("FicRessoSites");
  choix.Colonnes = {{"1", 140}};
  choix.NombreLignes = WinSite::NombreDeSites();
  choix.Texte = [h](std::uint32_t ligne, std::size_t) -> std::string {
    return WinSite::NomSite(NumeroAuRang(h, ligne + 1, WinSite::IndexNom));
  };
  const std::uint32_t r =
      ChoisirEtConfirmer(choix, elements.size(), "WinAffRessourceConfirmerModifSite");
  if (r == 0) return;
  const std::uint32_t site = NumeroAuRang(h, r, WinSite::IndexNom);
  TRefus refus;
  for (const std::uint32_t salle : salles)
    if (!WinSalle::ModifierSiteSalle(salle, site)) refus.Ajouter(NomRessource(GenreSalle, salle, 0, 0));
  UniteTable::SignalerBaseModifiee();
  if (WinTri::Etat().Reglages.Salles[0] == 2) WinTri::TrierSalles(0, false, false);
  ActualiserListeCourante();
  refus.Signaler();
}

TChoixParametre ChoixNiveaux(const std::string& titre, const std::string& aucun) {
  TChoixParametre choix;
  choix.Titre = titre;
  choix.Colonnes = {{"1", 150}};
  // One row more than there are levels, for row 0, which stands for no level. With 7 levels there
  // are 8 rows, and ModifierNiveauSelection looks up r - 1: the first row gives 0, the last 7.
  choix.NombreLignes = WinNiveau::NombreDeNiveaux() + 1;
  choix.Texte = [aucun](std::uint32_t ligne, std::size_t) -> std::string {
    const std::uint32_t niveau = WinPrApp::ChercherNiveauParNumero(ligne);
    const std::string l = niveau != 0 ? WinNiveau::LibelleNiveau(niveau) : std::string();
    return l.empty() && ligne == 0 ? aucun : l;
  };
  return choix;
}

void ModifierNiveauSelection() {
  const std::uint32_t genreListe = WinAffichage::GenreListeCourante();
  const std::vector<std::uint32_t> elements = ElementsSelectionnes(genreListe);
  // This command does not go through ChoisirEtConfirmer, because what it asks depends on whether
  // the selected classes belong to groups.
  if (elements.empty() || !ServicesModification.Choisir) return;
  const TChoixParametre choix = ChoixNiveaux(Traduire("FicRessoNiveaux"), Traduire("FicRessoRien"));
  const std::uint32_t r = ServicesModification.Choisir(choix);
  if (r == 0 || r > choix.NombreLignes) return;
  const std::uint32_t niveau = WinPrApp::ChercherNiveauParNumero(r - 1);
  // Whether a selected class, or one of its parts, is a component of a group.
  bool avecGroupes = false;
  // Groups matter only in the classes' list and in work group 3. The search stops at the first
  // class found, as one is enough to change the question.
  if (genreListe == ListeClasses && WinAffichage::GroupeDeTravailCourant == 3)
    for (const std::uint32_t e : elements) {
      std::uint32_t numero = 0, genre = 0;
      if (!RessourceDe(genreListe, e, numero, genre) || genre != GenreClasse) continue;
      // A class counts when it is itself a component or when one of its parts is. The walk can
      // only raise the flag, so a later part cannot undo an earlier find.
      bool composante = WinRelationGroupeComposante::EstComposanteDUnGroupe(GenreClasse, numero);
      WinPartieDeClasse::ParcourirPartiesDeLaClasse(numero, [&composante] {
        if (WinRelationGroupeComposante::EstComposanteDUnGroupe(
                GenrePartie, WinPartieDeClasse::Unite().NumeroCourant()))
          composante = true;
        return composante;
      });
      if (composante) {
        avecGroupes = true;
        break;
      }
    }
  bool repercuter = false;
  // For one item there is no confirmation: the only question is about its groups, and answering No
  // still changes the class, without passing the level on.
  if (elements.size() == 1) {
    if (avecGroupes) repercuter = Confirmer(Traduire("WinAffRessourceRepercuterNiveauClasse"));
  } else if (avecGroupes) {
    // For several items the box starts ticked. If the ConfirmerAvecCase hook is not installed, the
    // plain question is asked and a Yes passes the level on to the groups.
    repercuter = true;
    const std::string question = Traduire("WinAffRessourceConfirmerModifNiveau");
    const bool oui =
        ServicesModification.ConfirmerAvecCase
            ? ServicesModification.ConfirmerAvecCase(
                  question, Traduire("WinAffRessourceRepercuterNiveauClasses"), repercuter)
            : Confirmer(question);
    if (!oui) return;
  } else if (!Confirmer(Traduire("WinAffRessourceConfirmerModifNiveau"))) {
    return;
  }
  TRefus refus;
  for (const std::uint32_t e : elements) {
    std::uint32_t numero = 0, genre = 0;
    if (!RessourceDe(genreListe, e, numero, genre)) continue;
    if (genreListe == ListeClasses && genre == GenreClasse) {
      if (!WinClasse::ModifierNiveauClasse(numero, niveau, repercuter))
        refus.Ajouter(NomRessource(GenreClasse, numero, 0, 0));
    } else if (genreListe == ListeGroupes && genre == GenreGroupe) {
      if (!WinGroupe::ModifierNiveauGroupe(numero, niveau))
        refus.Ajouter(NomRessource(GenreGroupe, numero, 0, 0));
    }
  }
  UniteTable::SignalerBaseModifiee();
  if (genreListe == ListeClasses && WinTri::Etat().Reglages.Classes[0] == 5)
    WinTri::TrierClasses(0, false, false);
  ActualiserListeCourante();
  refus.Signaler();
}

TChoixParametre ChoixMaxHeuresServices() {
  TChoixParametre choix;
  choix.Titre = Traduire("FicRessoHSMax");
  choix.Colonnes = {{"1", 140}};
  // Row n offers n * 30, so 21 rows run from 0 to 600. MaxHeuresServicesDuChoix must keep the same
  // step.
  choix.NombreLignes = 21;
  choix.Texte = [](std::uint32_t ligne, std::size_t) -> std::string {
    return TCustomTime::DureeEnChaine(static_cast<std::int32_t>(ligne) * 30, false,
                                      !Times::Reglages().SaisieEnMinutes);
  };
  return choix;
}

// Takes the row counted from 1, so row 4 gives (4 - 1) * 30 = 90, the value Texte showed at ligne
// 3. Row 0, no choice, gives 0 rather than a negative value.
std::int32_t MaxHeuresServicesDuChoix(std::uint32_t ligne) {
  return ligne >= 1 ? static_cast<std::int32_t>(ligne - 1) * 30 : 0;
}

void ModifierHSMaxSelection() {
  ModifierProfesseursSelectionnes(ChoixMaxHeuresServices(), "WinAffRessourceConfirmerModifHSMax",
                                  28, [](std::uint32_t professeur, std::uint32_t ligne) {
                                    return WinProfesseur::ModifierMaxHeuresServicesProfesseur(
                                        professeur, MaxHeuresServicesDuChoix(ligne));
                                  });
}

void ModifierEffectifSelection() {
  const std::uint32_t genreListe = WinAffichage::GenreListeCourante();
  const std::vector<std::uint32_t> elements = ElementsSelectionnes(genreListe);
  if (elements.empty() || !ServicesModification.SaisirNombre) return;
  std::int32_t valeur = 0;
  {
    std::uint32_t numero = 0, genre = 0;
    if (RessourceDe(genreListe, elements.front(), numero, genre)) {
      if (genre == GenreClasse)
        valeur = WinClasse::Unite().Valeur(numero, &TClasse::Effectif);
      else if (genre == GenrePartie)
        valeur = WinPartieDeClasse::Unite().Valeur(numero, &TPartieDeClasse::Effectif);
      else if (genre == GenreGroupe)
        valeur = WinGroupe::Unite().Valeur(numero, &TGroupe::Effectif);
    }
  }
  // Has to come before ecrire is built, because that lambda copies valeur: built earlier, it would
  // write the starting value.
  if (!ServicesModification.SaisirNombre(valeur)) return;
  if (elements.size() >= 2 && !Confirmer(Traduire("WinAffRessourceConfirmerModifEffectif"))) return;
  std::vector<std::uint32_t> groupes, classes, parties;
  for (const std::uint32_t e : elements) {
    std::uint32_t numero = 0, genre = 0;
    if (!RessourceDe(genreListe, e, numero, genre)) continue;
    std::vector<std::uint32_t>* v = genre == GenreGroupe    ? &groupes
                                    : genre == GenreClasse ? &classes
                                    : genre == GenrePartie ? &parties
                                                           : nullptr;
    // Should several rows stand for one resource, its number is kept once and written once, in the
    // order of the selection.
    if (v && std::find(v->begin(), v->end(), numero) == v->end()) v->push_back(numero);
  }
  TRefus refus;
  const auto ecrire = [&refus, valeur](const std::vector<std::uint32_t>& numeros, std::uint8_t genre,
                                       auto modifier) {
    for (const std::uint32_t n : numeros)
      if (!modifier(n, valeur)) refus.Ajouter(NomRessource(genre, n, 0, 0));
  };
  ecrire(groupes, GenreGroupe, [](std::uint32_t n, std::int32_t v) {
    return WinGroupe::ModifierEffectifGroupe(n, v);
  });
  // Classes and parts are written only from the classes' list, groups from any list whose rows
  // give them.
  if (genreListe == ListeClasses) {
    ecrire(classes, GenreClasse, [](std::uint32_t n, std::int32_t v) {
      return WinClasse::ModifierEffectifClasse(n, v);
    });
    ecrire(parties, GenrePartie, [](std::uint32_t n, std::int32_t v) {
      return WinPartieDeClasse::ModifierEffectifPartieDeClasse(n, v);
    });
  }
  UniteTable::SignalerBaseModifiee();
  ActualiserListeCourante();
  refus.Signaler();
}

// Registers the texts and declares the hooks, which start empty. Until they are installed, a
// command that needs Choisir or SaisirNombre stops at its test of that hook.
void InitialiserModification() {
  Crochets::Declarer("WinAffRessource::ServicesModification", "zem_ui_lists", ServicesModification,
                     {ZEM_CROCHET(TServicesModification, Choisir, "FicCommandesModification"),
                      ZEM_CROCHET(TServicesModification, ChoisirPlusieurs, "FicCommandesModification"),
                      ZEM_CROCHET(TServicesModification, SaisirNombre, "FicCommandesModification"),
                      ZEM_CROCHET(TServicesModification, ConfirmerAvecCase,
                                  "FicCommandesModification")});
  ServicesModification = {};
  Traduction::AjouterTextes(Textes);
}

}  // namespace zem::WinAffRessource
