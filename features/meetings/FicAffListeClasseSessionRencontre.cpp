/*
 * Keeps a list of the classes linked to the current meeting session in step with the stored
 * relations and with the meetings made from them. RemplirListeClassesSession copies the relations
 * into classes_, and the drawing, adding and deleting code then finds a class by its row in that
 * vector. The creation row leads through the chooser to AjouterClasses, and the deletion event to
 * ListeClasseSessionSurSuppression. Both change the relation first, then have the meetings brought
 * up to date, then refill the list, so that rows and classes_ agree again.
 */
#include "features/meetings/FicAffListeClasseSessionRencontre.h"


#include <algorithm>
#include <string>

#include "features/meetings/WinGenerationRencontre.h"
#include "model/meetings/WinRelationClasseSessionRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "framework/TexteLocale.h"
#include "framework/Traduction.h"
#include "model/UniteTable.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinProfesseur.h"
#include "store/WinFichier.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinData.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace {

namespace RCS = WinRelationClasseSessionRencontre;
namespace RSR = WinSessionRencontre;
using Traduction::Traduire;

// Each entry pairs the key given to Traduire with its French text. A key changed here must change
// at its call too, as the two are matched by spelling alone.
const Traduction::TTexte TextesClasses[] = {
    {"FicAffListeClasseSessionRencontreClasseSession", "classes de la session"},
    {"FicAffListeClasseSessionRencontreNom", "Classe"},
    {"FicAffListeClasseSessionRencontreProfPrinc", "Professeurs principaux"},
    {"FicAffListeClasseSessionRencontreAjouter", "Ajouter des classes"},
    {"FicAffListeClasseSessionRencontreClasses", "Classes"},
    {"FicAffListeClasseSessionRencontreFermer", "Fermer"},
    {"FicAffListeClasseSessionRencontreConfirmSupClasse",
     "Voulez-vous retirer cette classe de la session ? Les rencontres de ses élèves dans la "
     "session seront supprimées."},
    {"FicListeClasseSessionRencontreNouveauCourt", "Ajouter"},
    {"FicListeClasseSessionRencontreNouveauLong", "Ajouter des classes"},
};

// Gives the name, a space and the first name, or an empty text when the number has no record.
std::string NomProfesseurClasses(std::uint32_t p) {
  const TProfesseur* prof = WinProfesseur::Unite().Vue().Si(p);
  if (!prof) return {};
  std::string t = prof->Nom.str();
  t += ' ';
  t += prof->Prenom.str();
  return t;
}

// The main teachers of a class, as the list shows them.
std::string ProfesseursPrincipauxClasses(std::uint32_t classe) {
  const TClasse* c = WinClasse::Unite().Vue().Si(classe);
  if (!c) return {};
  const std::uint32_t defaut = WinProfesseur::NumeroProfesseurParDefaut();
  std::string t;
  // Numbers up to and including the default teacher's count as no main teacher: if the default
  // were 1, both 0 and 1 would be skipped.
  if (c->ProfPrincipal > defaut) t = NomProfesseurClasses(c->ProfPrincipal);
  if (c->ProfPrincipal2 > defaut) {
    // The comma depends on the text built so far, not on the first field, so a class with just a
    // second main teacher shows that name without a leading comma.
    if (!t.empty()) t += ", ";
    t += NomProfesseurClasses(c->ProfPrincipal2);
  }
  return t;
}

// The classes offered, in name order, chosen in the program's selection
// pop-up (several may be chosen); a text typed goes to the first class
// whose name is not before it, the last when none.
std::vector<std::uint32_t> ChoisirDansUneListeClasses(const std::vector<std::uint32_t>& classes,
                                                      const QRect&) {
  namespace AR = WinAffRessource;
  std::vector<std::uint32_t> choisies;
  // The chooser is a service that may not be plugged in. In that case, as with nothing to offer,
  // the result is empty and the callers change nothing.
  if (classes.empty() || !AR::ServicesModification.ChoisirPlusieurs) return choisies;
  // Takes a row counted from 0. A row out of range or a class without a record gives an empty name
  // instead of a failed access.
  const auto nom = [&](std::uint32_t ligne) {
    const TClasse* c = ligne < classes.size() ? WinClasse::Unite().Vue().Si(classes[ligne]) : nullptr;
    return c ? c->Nom.str() : std::string();
  };
  AR::TChoixParametre choix;
  choix.Titre = Traduire("FicAffListeClasseSessionRencontreClasses");
  choix.TexteAnnuler = Traduire("FicAffListeClasseSessionRencontreFermer");
  choix.Colonnes = {{"1", 138}};
  choix.NombreLignes = static_cast<std::uint32_t>(classes.size());
  choix.Texte = [&](std::uint32_t ligne, std::size_t) { return nom(ligne); };
  // Returns a row counted from 1 and relies on the classes being in name order. With 3A, 4B and
  // 5C, typing "4" gives 2, since 4B is the first name not before it, and typing "6" gives 3, the
  // last row.
  choix.Parseur = [&](const std::string& texte) -> std::uint32_t {
    for (std::uint32_t i = 0; i < classes.size(); ++i)
      if (ComparerTexteLocale(nom(i), texte, true) >= 0) return i + 1;
    return static_cast<std::uint32_t>(classes.size());
  };
  // The chosen rows count from 1 while the vector counts from 0, hence the shift. Rows outside the
  // list are dropped.
  for (const std::uint32_t ligne : AR::ServicesModification.ChoisirPlusieurs(choix))
    if (ligne >= 1 && ligne <= classes.size()) choisies.push_back(classes[ligne - 1]);
  // The result is in class number order, no longer in the name order of the chooser, so
  // AjouterClasses links the classes in that order.
  std::sort(choisies.begin(), choisies.end());
  return choisies;
}

}  // namespace

TFicheAffListeClasseSessionRencontre::TFicheAffListeClasseSessionRencontre(QWidget* parent)
    : QWidget(parent) {
  setObjectName(QStringLiteral("FicheAffListeClasseSessionRencontre"));
  // The panel is the widget itself under another name, so it must not be deleted or reparented as
  // if it were a child.
  PanelFenetreClasseRencontre = this;
  PanelTitre = new TXeSkinPanelTitre(this);
  PanelTitre->setObjectName(QStringLiteral("PanelTitre"));
  PanelTitre->SetTypeTitre(TT_Secondaire);
  PanelTitre->SetBoutonFermer(false);
  ListeClasseSession = new TXeSkinListe(this);
  ListeClasseSession->setObjectName(QStringLiteral("ListeClasseSession"));
  ListeClasseSession->SetXeSkinData(Habillage(1));
  ListeClasseSession->SetScrollBars(TScrollStyle::ssVertical);
  const bool consultation = WinFichier::EnConsultation();
  // Two fixed rows are the titles and the creation row; in consultation the creation row is left
  // out. The cell code therefore asks FixedRows for the offset instead of assuming 2.
  ListeClasseSession->SetRowCount(consultation ? 1 : 2);
  ListeClasseSession->SetFixedRows(consultation ? 1 : 2);
  TZemOptions zem = ListeClasseSession->GetZemOptions();
  if (!consultation) {
    zem.Inclure(AvecCreation);
    zem.Inclure(AvecSuppression);
  }
  ListeClasseSession->SetZemOptions(zem);
  TListOptions options = ListeClasseSession->GetOptions();
  for (TListOption o : {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine})
    options.Inclure(o);
  ListeClasseSession->SetOptions(options);
  ListeClasseSession->SetLibelleCreationCourt(Traduire("FicListeClasseSessionRencontreNouveauCourt"));
  ListeClasseSession->SetLibelleCreationLong(Traduire("FicListeClasseSessionRencontreNouveauLong"));
  // Builds a title drawing procedure for one key. The key is kept as a bare pointer, so it must
  // outlive the list, as the string literals passed below do. The text is translated at each
  // drawing.
  auto titre = [](const char* cle) {
    return [cle](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
      TCanevas& c = l.Canvas();
      c.Police.setBold(true);
      c.EcrireTexteCellule(r, 3, 2, Traduire(cle), DT_LEFT);
    };
  };
  auto creation = [](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
    TCanevas& c = l.Canvas();
    c.Police.setBold(true);
    c.CouleurPolice = clNavy;
    c.EcrireTexteCellule(r, 3, 2, Traduire("FicAffListeClasseSessionRencontreAjouter"), DT_LEFT);
  };
  // Both columns share one drawing procedure that tells them apart by the captured number. Just
  // the first gets the creation label and the edition handler. The width of 84 holds until
  // PlacerListeClassesSession sets the real ones.
  for (int colonne = 1; colonne <= 2; ++colonne)
    ListeClasseSession->AjouterColonne(
        std::to_string(colonne), 84,
        titre(colonne == 1 ? "FicAffListeClasseSessionRencontreNom"
                           : "FicAffListeClasseSessionRencontreProfPrinc"),
        colonne == 1 ? TProcDessinColonne(creation) : TProcDessinColonne(nullptr),
        [this, colonne](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          // With two fixed rows, grid row 2 is classes_[0]. The test covers drawings asked for
          // while the grid has more rows than the vector.
          const int rang = ligne - l.FixedRows();
          if (rang < 0 || rang >= static_cast<int>(classes_.size())) return;
          const std::uint32_t classe = classes_[static_cast<std::size_t>(rang)];
          TCanevas& c = l.Canvas();
          // Every second class (rank 1, 3, 5...) gets the secondary colour unless it is selected.
          // The selection counts rows from 1, hence rang + 1.
          if (!l.EstSelectionnee(rang + 1) && rang % 2 == 1 && !WinFichier::EnConsultation())
            c.CouleurPinceau = TXeSkinListe::CouleurSecondaire(&l);
          const TClasse* cl = WinClasse::Unite().Vue().Si(classe);
          c.EcrireTexteCellule(r, 3, 2,
                               colonne == 1 ? (cl ? cl->Nom.str() : std::string())
                                            : ProfesseursPrincipauxClasses(classe),
                               DT_LEFT);
        },
        colonne == 1 ? TProcEditionColonne([this](TZemCustomList& l, int col, int ligne,
                                                  bool& continuer, TypeToucheDeValidation&) {
          // Set before the tests, so that no way out lets the list carry on with its own editing
          // of the cell.
          continuer = false;
          // The creation row is the last fixed one: row 1 when there are two. A click on any other
          // row does nothing.
          if (ligne != l.FixedRows() - 1 || WinFichier::EnConsultation()) return;
          const QRect r = l.CellRect(col, ligne);
          AjouterClassesSession(QRect(l.mapToGlobal(r.topLeft()), r.size()));
        })
                     : TProcEditionColonne(nullptr),
        "");
  // The list deletes nothing by itself here; the handler asks the user, changes the relation and
  // refills the rows.
  ListeClasseSession->SurSuppression = [this](TZemCustomList&) {
    ListeClasseSessionSurSuppression();
  };
  hide();
}

void TFicheAffListeClasseSessionRencontre::RemplirListeClassesSession() {
  // Emptied before the session is tested, so that Classes() gives nothing while the panel is
  // hidden for lack of a session.
  classes_.clear();
  const std::uint32_t session = RSR::SessionRencontreCourante();
  if (!RSR::ExisteSessionRencontre(session)) {
    hide();
    return;
  }
  // The buffer holds the relation being visited, so the class number is copied out at once.
  // Returning false lets the walk go on to the next relation.
  RCS::ParcourirClassesDeLaSessionRencontre(session, [&] {
    classes_.push_back(RCS::Unite().Tampon()->PointeurClasse);
    return false;
  });
  std::sort(classes_.begin(), classes_.end(), [](std::uint32_t a, std::uint32_t b) {
    const TClasse *ca = WinClasse::Unite().Vue().Si(a), *cb = WinClasse::Unite().Vue().Si(b);
    return ca && cb ? ca->Nom.vue() < cb->Nom.vue() : a < b;
  });
  // The record is read without a null test because ExisteSessionRencontre was checked above; keep
  // that check first. A session named "Mars" gives "Mars - classes de la session".
  std::string titre = RSR::Unite().Vue().Si(session)->Libelle.str();
  titre += " - ";
  titre += Traduire("FicAffListeClasseSessionRencontreClasseSession");
  PanelTitre->SetCaption(titre);
  // The old selection is by row, and after a refill the same row may be another class, which a
  // deletion would then hit.
  ListeClasseSession->ViderSelection();
  ListeClasseSession->InitialiserLignes(static_cast<int>(classes_.size()), 2);
  ListeClasseSession->Invalider();
  show();
}

// For a panel 300 wide and 200 high, the columns get 148 and 146 and the list 161 in height. The
// lower bounds keep columns at 60 or more and the height from going negative in a tiny panel.
void TFicheAffListeClasseSessionRencontre::PlacerListeClassesSession() {
  const int largeur = width();
  PanelTitre->setGeometry(0, 2, largeur, 22);
  ListeClasseSession->SetLargeurColonne(1, std::max(60, largeur / 2 - 2));
  ListeClasseSession->SetLargeurColonne(2, std::max(60, largeur - largeur / 2 - 4));
  ListeClasseSession->setGeometry(0, 29, largeur, std::max(0, height() - 29 - 10));
}

// A class whose relation cannot be created is skipped without stopping the others. The rows are
// rebuilt even when none was added.
bool TFicheAffListeClasseSessionRencontre::AjouterClasses(const std::vector<std::uint32_t>& classes) {
  const std::uint32_t session = RSR::SessionRencontreCourante();
  bool ajoutee = false;
  for (const std::uint32_t c : classes) {
    if (!RCS::CreerRelationClasseSessionRencontre(c, session)) continue;
    ajoutee = true;
    // The same call serves adding and removing, so it has to come after the relation has changed.
    WinGenerationRencontre::MettreAJourRencontresDeLaClasseDansLaSession(c, session);
  }
  RemplirListeClassesSession();
  return ajoutee;
}

bool TFicheAffListeClasseSessionRencontre::AjouterClassesSession(const QRect& rectangle) {
  const std::uint32_t session = RSR::SessionRencontreCourante();
  if (!RSR::ExisteSessionRencontre(session)) return false;
  // The classes not taking part yet, in name order.
  std::vector<std::uint32_t> proposees;
  {
    // The walk moves the current record of the class table. The braces end the guard before the
    // chooser opens.
    TGardePosition garde(WinClasse::Unite());
    WinClasse::Unite().Parcourir(WinClasse::IndexNom, [&] {
      const std::uint32_t c = WinClasse::Unite().NumeroCourant();
      // The default class is never offered, nor one already linked to the session.
      if (c != WinClasse::NumeroClasseParDefaut() && !RCS::ClasseDansSessionRencontre(c, session))
        proposees.push_back(c);
      return false;
    });
  }
  const std::vector<std::uint32_t> choisies = ChoisirDansUneListeClasses(proposees, rectangle);
  return !choisies.empty() && AjouterClasses(choisies);
}

void TFicheAffListeClasseSessionRencontre::ListeClasseSessionSurSuppression() {
  if (WinFichier::EnConsultation() || ListeClasseSession->NombreLignesSelectionnees() == 0) return;
  // One class is removed per request, the first selected, even if the selection holds more rows.
  const int rang = ListeClasseSession->LigneSelectionnee(1);
  if (rang < 1 || rang > static_cast<int>(classes_.size())) return;
  const std::uint32_t classe = classes_[static_cast<std::size_t>(rang - 1)];
  const std::uint32_t session = RSR::SessionRencontreCourante();
  // Checked before the question, so that the user is not asked about a class that has left the
  // session since the list was filled.
  if (!RCS::ClasseDansSessionRencontre(classe, session)) return;
  // Any answer but yes, whatever closed the box, leaves the relation and its meetings as they are.
  if (VclDialogue::AfficherMessage(true, Traduire("FicAffListeClasseSessionRencontreConfirmSupClasse"),
                                   "", gmConfirmation,
                                   BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
    return;
  // The deletion works on the current relation, so the table must be placed on it first. The
  // meetings are touched only if both steps succeed, but the list is refilled either way.
  if (RCS::AllerALaRelationClasseSessionRencontre(classe, session) &&
      RCS::SupprimerRelationClasseSessionRencontreCourante(false))
    WinGenerationRencontre::MettreAJourRencontresDeLaClasseDansLaSession(classe, session);
  RemplirListeClassesSession();
}

namespace FicAffListeClasseSessionRencontre {

// To be run before a first panel is built, as the constructor already translates the creation
// labels.
void Initialiser() { Traduction::AjouterTextes(TextesClasses); }

}  // namespace FicAffListeClasseSessionRencontre
}  // namespace zem
