/*
 * Lets the user pick one teacher for a set of services and gives him those services.
 * ChoisirProfesseurPourServices opens the general selection window with two callbacks: one stores
 * the services and the mode in the window and has RemplirChoixProfesseur build the rows, columns,
 * hint and filters, the other assigns the chosen teacher when the window closes on OK. The rows
 * come from WinAffRepartition, which also holds the three filter flags, so a filter box changes
 * the flag there and then refreshes the window. The cell painters keep no data of their own and
 * look their row up in the window at each call.
 */
#include "features/services/affichages/ChoixProfesseurServices.h"

#include <QFont>

#include <string>
#include <utility>

#include "model/repartition/WinAffRepartition.h"
#include "features/services/WinAffVSProfesseur.h"
#include "features/services/affichages/FicAffRepartitionParProfesseur.h"
#include "features/services/selection/FicLstSelection.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/resources/WinProfesseur.h"
#include "store/Traces.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/graphpan.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/controls/vclliste.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XeSkinListe.h"

namespace zem {

namespace {

namespace AR = WinAffRepartition;
using FicLstSelection::TLigne;
using Traduction::Traduire;

const Traduction::TTexte TextesChoixProfesseur[] = {
    {"FicLstSelectionSelectionnez", "Sélectionnez un professeur"},
    {"FicLstSelectionAucun", "Aucun"},
    {"FiclstSelectionProfesseur", "Professeur"},
    {"FiclstSelectionI", "i"},
    {"FiclstSelectionUtilise", "Utilisé"},
    {"FiclstSelectionReste", "Reste"},
    {"FiclstSelectionHSMax", "HS max"},
    {"FicLstSelectionProfesseurDeLaDiscipline", "Professeurs de la discipline"},
    {"FicLstSelectionProfesseurDeLaMatiere", "Professeurs enseignant la matière"},
    {"FicLstSelectionProfesseurDesMatieres", "Professeurs enseignant les matières"},
    {"FicLstSelectionProfesseurLibres", "Professeurs ayant encore des heures disponibles"},
    {"FicLstSelection_", "Confirmez-vous l'attribution des services sélectionnés à ce professeur ?"},
};

// A mark stored in the row for a refused teacher; the painter tests for it and draws with clRed,
// so both places must use the same value.
constexpr std::uint32_t Rouge = 255;

// Each painter sets the weight itself, since the canvas keeps the font left by the cell drawn
// before.
void PoliceDuChoixGrasse(TZemCustomList& l, bool gras) {
  QFont f = l.Canvas().Police;
  f.setBold(gras);
  l.Canvas().Police = f;
}

std::string Duree(std::int32_t minutes) {
  return TCustomTime::DureeEnChaine(minutes, false, !Times::Reglages().SaisieEnMinutes);
}

}  // namespace

namespace FicLstSelection {

// The window's Services must be set before the call, because both the context and the choice are
// computed from them.
void RemplirChoixProfesseur(TFicheListeSelection& fiche) {
  TXeSkinListe& l = *fiche.ListeSelection;
  const AR::TContexteChoix contexte = AR::ContexteChoix(fiche.Services);
  const std::vector<AR::TLigneChoix> choix = AR::RemplirChoixProfesseur(fiche.Services);
  // The default teacher stands for nobody: his row is named "Aucun" and its hour cells stay blank.
  const std::uint32_t defaut = WinProfesseur::NumeroProfesseurParDefaut();
  std::uint32_t rang = 0;
  for (const AR::TLigneChoix& c : choix) {
    TLigne x;
    x.Genre = LignesLstSelection::GenreProfesseur;
    x.Numero = c.Professeur;
    // The teachers stay in the order of their names the choice gives.
    x.Cle1 = std::to_string(1000000 + rang++);
    x.Nom = c.Professeur == defaut ? Traduire("FicLstSelectionAucun") : c.Nom;
    x.Couleur = c.Refuse ? Rouge : 0;
    x.Causes = c.Causes;
    x.Apport = c.Apport;
    x.Utilise = c.Utilise;
    x.HSMax = c.HSMax;
    LignesLstSelection::Ajouter(std::move(x));
  }
  struct TColonne {
    const char* nom;
    int largeur;
    const char* titre;
  };
  static constexpr TColonne colonnes[] = {
      {"Nom", 150, "FiclstSelectionProfesseur"}, {"CauseEchec", 20, "FiclstSelectionI"},
      {"Apport", 60, "FiclstSelectionApport"},   {"HUtilise", 60, "FiclstSelectionUtilise"},
      {"Reste", 60, "FiclstSelectionReste"},     {"HSMax", 60, "FiclstSelectionHSMax"}};
  // The callbacks outlive this function, so they capture the window's pointer by value; the window
  // must exist as long as its list can call them.
  TFicheListeSelection* f = &fiche;
  // The bound must match the number of entries in `colonnes`, and k also selects the content in
  // the painter's switch: a column moved in the table has to move there too.
  for (int k = 0; k < 6; ++k) {
    const char* cle = colonnes[k].titre;
    l.AjouterColonne(
        colonnes[k].nom, colonnes[k].largeur,
        [cle](TZemCustomList& liste, int, int ligne, TListZemDrawState, const QRect& r) {
          if (ligne != 0) return;
          PoliceDuChoixGrasse(liste, true);
          liste.Canvas().CouleurPolice = clBlack;
          liste.Canvas().EcrireTexteCellule(r, 2, 1, Traduire(cle), DT_CENTER | DT_VCENTER | DT_WORDBREAK);
        },
        nullptr,
        [f, k, defaut](TZemCustomList& liste, int, int ligne, TListZemDrawState etat, const QRect& r) {
          const TLigne* x = f->LigneDe(ligne - liste.FixedRows() + 1);
          if (!x) return;
          PoliceDuChoixGrasse(liste, false);
          const bool choisie = etat.Contient(gdSelected);
          const bool aucun = x->Numero == defaut;
          std::string texte;
          int marge = 3, haut = 1;
          std::uint32_t alignement = DT_RIGHT;
          switch (k) {
            case 0:
              // On a selected row the text colour is not touched here, so that the one already set
              // on the canvas stays.
              if (!choisie) liste.Canvas().CouleurPolice = x->Couleur == Rouge ? clRed : clBlack;
              texte = x->Nom;
              alignement = DT_LEFT | DT_VCENTER;
              break;
            case 1:
              // The mark of a teacher refused: the causes under the pointer.
              if (x->Causes != 0) {
                PoliceDuChoixGrasse(liste, true);
                if (!choisie) liste.Canvas().CouleurPolice = TColor(0x008000);
                texte = "i";
              }
              marge = 2;
              alignement = DT_CENTER | DT_VCENTER;
              break;
            case 2: texte = aucun ? "" : Duree(x->Apport); break;
            case 3: texte = aucun ? "" : Duree(x->Utilise); break;
            // What remains is computed here and not stored in the row; it goes negative when more
            // is used than is due, as 1080 - 1140 gives -60 minutes.
            case 4: texte = aucun ? "" : Duree(x->Apport - x->Utilise); break;
            default: texte = aucun ? "" : Duree(x->HSMax); break;
          }
          if (k >= 2) haut = 2;
          liste.Canvas().EcrireTexteCellule(r, marge, haut, texte, alignement);
        },
        nullptr, "");
  }
  // Cause n is bit n of Causes, from 1 to 9, bit 0 not being read. Causes = 10 has bits 1 and 3
  // set, so the hint joins the texts of causes 1 and 3 with " ; ". The column is not looked at:
  // the hint is the same all along the row.
  l.ListeInterne()->SurAccederInfoFantome = [f](TZemCustomList& liste, int, int ligne) {
    const TLigne* x = f->LigneDe(ligne - liste.FixedRows() + 1);
    std::string t;
    if (x)
      for (std::uint8_t cause = 1; cause <= 9; ++cause)
        if (x->Causes & (1u << cause)) {
          if (!t.empty()) t += " ; ";
          t += AR::TexteCauseEchec(cause);
        }
    return t;
  };
  // The filters: the discipline's only while no discipline is asked (it is
  // on then, for good), the subjects', the free teachers'.
  f->AjouterFiltre(Traduire("FicLstSelectionProfesseurDeLaDiscipline"), AR::FiltreDiscipline,
                   [f](bool etat) {
                     // The flag is set before the refresh, which has to see the new value. It
                     // belongs to WinAffRepartition and not to the window, so it keeps its state
                     // for the next opening.
                     AR::FiltreDiscipline = etat;
                     f->Actualiser();
                   }, 0,
                   contexte.ContrainteDiscipline() == 0);
  // The singular label is for exactly one subject; with none at all the plural one is shown.
  f->AjouterFiltre(Traduire(contexte.Matieres.size() == 1 ? "FicLstSelectionProfesseurDeLaMatiere"
                                                          : "FicLstSelectionProfesseurDesMatieres"),
                   AR::FiltreMatieres, [f](bool etat) {
                     AR::FiltreMatieres = etat;
                     f->Actualiser();
                   }, 0, true);
  f->AjouterFiltre(Traduire("FicLstSelectionProfesseurLibres"), AR::FiltreLibres,
                   [f](bool etat) {
                     AR::FiltreLibres = etat;
                     f->Actualiser();
                   }, 0, true);
}

bool ChoisirProfesseurPourServices(const std::vector<std::uint32_t>& services, std::uint8_t mode) {
  const AR::TContexteChoix contexte = AR::ContexteChoix(services);
  // Done before the window is filled, because the filter's box takes its first state from this
  // flag and the user cannot then change it.
  if (contexte.ContrainteDiscipline() != 0) AR::FiltreDiscipline = true;
  const std::string commentaire = AR::CommentaireChoix(contexte);
  // Nothing is assigned when the window closes otherwise than by OK, when no row is selected, or
  // when the confirmation gets any answer but Yes. The confirmation is asked only while
  // ConfirmationsAffichees() holds.
  const auto fermeture = [](TFicheListeSelection& f) {
    if (f.ModalResult() != mrOk) return;
    const std::vector<std::uint32_t> choisi = f.RecupererSelection();
    if (choisi.empty()) return;
    if (WinAffVSProfesseur::ConfirmationsAffichees() &&
        VclDialogue::AfficherMessage(true, Traduire("FicLstSelection_"), "", gmConfirmation,
                                     BoutonsDeValeur((1u << mdbYes) | (1u << mdbNo))) != mrYes)
      return;
    // Only the first selected teacher counts. The last argument is true for mode 1 alone, whatever
    // the other modes are.
    AR::AffecterProfesseurAuxServices(f.Services, choisi.front(), f.Mode == 1);
    // The display by teacher is rebuilt after the assignment so as to show it, and only if it is
    // open.
    if (TFicheRepartitionParProfesseur* r = FicAffRepartitionParProfesseur::FicheRepartitionParProfesseur)
      r->Reconstruire(true);
  };
  // The services are kept by the window: the filling reads them there.
  const auto remplissage = [services, mode](TFicheListeSelection& f) {
    f.Services = services;
    f.Mode = mode;
    RemplirChoixProfesseur(f);
  };
  // Without the display by teacher there is no calling list, and the window is opened with a null
  // one.
  TXeSkinListe* appelante = FicAffRepartitionParProfesseur::FicheRepartitionParProfesseur
                                ? FicAffRepartitionParProfesseur::FicheRepartitionParProfesseur->ListeRegroupement
                                : nullptr;
  return AfficherListeSelection(appelante, QPoint(300, 200), Traduire("FicLstSelectionSelectionnez"), {}, true,
                                fermeture, remplissage, commentaire) == mrOk;
}

void InitialiserChoixProfesseur() { Traduction::AjouterTextes(TextesChoixProfesseur); }

}  // namespace FicLstSelection
}  // namespace zem
