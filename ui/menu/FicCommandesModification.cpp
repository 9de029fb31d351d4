#include "ui/menu/FicCommandesModification.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <optional>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "framework/Traduction.h"
#include "ui/controls/Canevas.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/lists/FicSaisieNumerique.h"
#include "model/courses/WinCours.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinProfesseur.h"
#include "solver/base/StatistiquesDeLaBase.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/lists/WinPrApp.h"
#include "ui/lists/WinResso.h"
#include "ui/resources/classes/WinAffClasse.h"
#include "ui/resources/teachers/WinAffProfesseur.h"
#include "ui/menu/FicSelec.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/menu/WinLibererSalles.h"
#include "ui/skin/FicConfiNCheckBox.h"
#include "ui/skin/XeCBRB.h"
#include "ui/skin/XePanelTitre.h"
#include "ui/skin/XeSkinListe.h"

namespace zem::FicCommandesModification {

namespace {

namespace AR = WinAffRessource;

// Beside the rectangle the caller gave, else beside the current list's
// control, in screen coordinates; the screen's work area without either.
QRect RectangleDeLaListe() {
  if (const auto& ici = AR::RectangleDesChoix) return {ici->Gauche, ici->Haut, ici->Largeur, ici->Hauteur};
  if (const auto l = WinAffichage::InfosListe(WinAffichage::GenreListeCourante()).Liste)
    if (QWidget* w = l->RecupereListe()) return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
  QScreen* ecran = QGuiApplication::primaryScreen();
  return ecran ? ecran->availableGeometry() : QRect();
}

// The check picture (1) or the partial check's (2) centred in a cell.
void DessinerMarque(TZemCustomList& l, const QRect& r, std::uint8_t marque) {
  if (marque == 0) return;
  static const QPixmap pleine = QPixmap::fromImage(
      Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, "CocheVerte"));
  static const QPixmap partielle = QPixmap::fromImage(
      Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, "CocheGrise"));
  const QPixmap& image = marque == 1 ? pleine : partielle;
  l.Canvas().DessinerImage({r.left() + std::max(0, (r.width() - image.width()) / 2),
                            r.top() + std::max(0, (r.height() - image.height()) / 2)},
                           image);
}

// The selection pop-up filled by the command: its caption, its columns, its
// rows, one or several chosen; the rows selected when validated.
std::vector<std::uint32_t> ChoisirLignes(const AR::TChoixParametre& choix, bool plusieurs) {
  // The menu that ran the command closed first: the activation it gives
  // back to the main window would otherwise cancel the pop-up at once.
  while (QWidget* menu = QApplication::activePopupWidget()) menu->close();
  QCoreApplication::processEvents();
  TFicheSelection& f = FicSelec::Fiche();
  f.hide();
  // The choice between every element and the selected ones, for this use
  // only: the plain kind's other users show no radio buttons.
  TReglagesSelection& reglages = WinSelec::ReglagesSelection()[WinSelec::Libre];
  const TReglagesSelection avant = reglages;
  if (choix.SurSelection) {
    const bool surSelection = *choix.SurSelection && choix.SelectionActive;
    reglages[WinSelec::OptionAffectation] = 1;
    reglages[WinSelec::OptionSelectionActive] = choix.SelectionActive ? 1 : 0;
    reglages[WinSelec::OptionTout] = surSelection ? 0 : 1;
    reglages[WinSelec::OptionSelection] = surSelection ? 1 : 0;
  }
  const std::string toutAvant = f.RBTout->Caption(), selectionAvant = f.RBSelection->Caption();
  if (!choix.TexteTout.empty()) f.RBTout->SetCaption(choix.TexteTout);
  if (!choix.TexteSelection.empty()) f.RBSelection->SetCaption(choix.TexteSelection);
  f.Preparer(0, choix.ObjetNouveau, false, false, choix.ObjetNouveau != 0);
  f.SetCaption(choix.Titre);
  // Wide enough for its caption, the close button beside it.
  if (TXeSkinPanelTitre* titre = f.PanelTitre())
    f.LargeurImposee =
        QFontMetrics(titre->font()).horizontalAdvance(VersQString(choix.Titre)) + 40;
  f.BoutonAnnuler->SetCaption(choix.TexteAnnuler.empty()
                                  ? Traduction::Traduire("WinAffRessourceAnnuler")
                                  : choix.TexteAnnuler);
  TXeSkinListe& liste = *f.ListeSelection;
  liste.SupprimerColonnes();
  for (std::size_t c = 0; c < choix.Colonnes.size(); ++c) {
    const std::uint32_t alignement =
        c < choix.Alignements.size() ? static_cast<std::uint32_t>(choix.Alignements[c]) : DT_LEFT;
    TProcDessinColonne titre;
    if (c < choix.Entetes.size())
      titre = [&choix, c](TZemCustomList& l, int, int, TListZemDrawState, const QRect& r) {
        TCanevas& cv = l.Canvas();
        cv.Police.setBold(true);
        cv.EcrireTexteCellule(r, 2, 1, choix.Entetes[c], DT_CENTER | DT_WORDBREAK);
      };
    liste.AjouterColonne(
        choix.Colonnes[c].first, choix.Colonnes[c].second, titre, nullptr,
        [&choix, c, alignement](TZemCustomList& l, int, int ligne, TListZemDrawState,
                                const QRect& r) {
          const int indice = ligne - l.FixedRows();
          if (indice < 0 || static_cast<std::uint32_t>(indice) >= AR::NombreDeLignes(choix)) return;
          l.Canvas().EcrireTexteCellule(r, 3, 0, choix.Texte(static_cast<std::uint32_t>(indice), c),
                                        alignement);
          if (choix.Marque) DessinerMarque(l, r, choix.Marque(static_cast<std::uint32_t>(indice), c));
        },
        nullptr, c < choix.Bulles.size() ? choix.Bulles[c] : std::string());
  }
  // A title row high enough for titles on two lines.
  const int hauteurTitre = liste.GetRowHeights(0);
  if (!choix.Entetes.empty()) liste.SetRowHeights(0, 2 * hauteurTitre);
  TZemOptions zem = liste.GetZemOptions();
  zem.Inclure(AvecModification);
  if (plusieurs) zem.Inclure(AvecMultiSelec);
  else zem.Exclure(AvecMultiSelec);
  liste.SetZemOptions(zem);
  TListOptions options = liste.GetOptions();
  options.Inclure(goFixedHorzLine);
  options.Inclure(goHorzLine);
  if (plusieurs) options.Inclure(goRangeSelect);
  else options.Exclure(goRangeSelect);
  liste.SetOptions(options);
  FicSelec::PlacerPresDuRect = true;
  // A click turns the row in the caller's choice, the marks drawn again.
  if (choix.Basculer)
    f.ListeSelection->OnClick = [&choix](TZemCustomList& l) {
      if (l.NombreLignesSelectionnees() >= 1 && l.LigneSelectionnee(1) >= 1)
        choix.Basculer(static_cast<std::uint32_t>(l.LigneSelectionnee(1) - 1));
      l.viewport()->update();
    };
  // After "Nouveau", the rows are the choice's own, counted again.
  if (choix.Recompter)
    f.RecompterApresNouveau = [&choix] { return static_cast<int>(AR::NombreDeLignes(choix)); };
  const int reponse = f.Afficher(
      RectangleDeLaListe(), static_cast<int>(choix.NombreLignes), {},
      choix.Parseur ? [p = choix.Parseur](const std::string& t) { return static_cast<int>(p(t)); }
                    : std::function<int(const std::string&)>{});
  if (choix.SurSelection && reponse == mrOk)
    *choix.SurSelection = choix.SelectionActive && reglages[WinSelec::OptionSelection] != 0;
  f.RecompterApresNouveau = nullptr;
  f.ListeSelection->OnClick = nullptr;
  reglages = avant;
  liste.SetRowHeights(0, hauteurTitre);
  f.RBTout->SetCaption(toutAvant);
  f.RBSelection->SetCaption(selectionAvant);
  std::vector<std::uint32_t> lignes;
  if (reponse == mrOk)
    for (int k = 1; k <= liste.NombreLignesSelectionnees(); ++k)
      if (const int r = liste.LigneSelectionnee(k); r >= 1) lignes.push_back(static_cast<std::uint32_t>(r));
  if (plusieurs) {
    // The pop-up serves every command: one row again for the next.
    zem.Exclure(AvecMultiSelec);
    liste.SetZemOptions(zem);
    options.Exclure(goRangeSelect);
    liste.SetOptions(options);
  }
  return lignes;
}

// The weightings in the pop-up's own kind, beside the current list: "Aucune"
// first (0), then each weighting by value; when the base comes from
// STS-Web, a green square before those that conform, a red one before the
// others.
bool ChoisirPonderation(std::uint32_t& ponderation, bool avecNouveau) {
  while (QWidget* menu = QApplication::activePopupWidget()) menu->close();
  QCoreApplication::processEvents();
  TFicheSelection& f = FicSelec::Fiche();
  f.hide();
  f.Preparer(WinSelec::Ponderations, 6, true, false, avecNouveau);
  f.SetCaption(Traduction::Traduire("FicPrAppPonderations"));
  f.BoutonAnnuler->SetCaption(Traduction::Traduire("FicPrAppBoutonFermer"));
  const bool marques = f.Selection().Reglages()[WinSelec::OptionSTSActive] != 0;
  TXeSkinListe& liste = *f.ListeSelection;
  liste.SupprimerColonnes();
  liste.AjouterColonne(
      "1", marques ? 90 : 50, nullptr, nullptr,
      [&f, marques](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
        const auto li = f.Selection().LigneDe(static_cast<std::uint32_t>(ligne));
        if (!li) return;
        TCanevas& c = l.Canvas();
        if (li->Numero == 0) {
          c.EcrireTexteCellule(r, 3, 1, Traduction::Traduire("FicPrAppAucune"), DT_LEFT);
          return;
        }
        const std::string texte = WinPonderation::TextePonderation(li->Numero);
        if (!marques) {
          c.EcrireTexteCellule(r, 3, 1, texte, DT_LEFT);
          return;
        }
        c.EcrireTexteCellule(r, 3, 0, std::string(), DT_LEFT);
        const TColor avant = c.CouleurPinceau;
        c.CouleurPinceau = li->Conforme ? static_cast<TColor>(0x00A000) : clRed;
        c.RemplirRect(QRect(QPoint(r.left() + 2, r.top() + 4), QPoint(r.left() + 31, r.bottom() - 4)));
        c.CouleurPinceau = avant;
        c.EcrireTexteCelluleSansFond(QRect(QPoint(r.left() + 34, r.top()), r.bottomRight()), 3, 0, texte,
                                     DT_LEFT);
      },
      nullptr, "");
  const TZemOptions zemAvant = liste.GetZemOptions();
  TZemOptions zem = zemAvant;
  zem.Inclure(AvecModification);
  zem.Exclure(AvecMultiSelec);
  liste.SetZemOptions(zem);
  const TListOptions optionsAvant = liste.GetOptions();
  TListOptions options = optionsAvant;
  for (const TListOption o : {goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goThumbTracking})
    options.Inclure(o);
  liste.SetOptions(options);
  FicSelec::PlacerPresDuRect = true;
  const int reponse = f.Afficher(RectangleDeLaListe(), static_cast<int>(f.Selection().NombreLignesListe()));
  std::optional<TLigneSelection> choisie;
  if (reponse == mrOk && liste.NombreLignesSelectionnees() >= 1)
    choisie = f.Selection().LigneDe(static_cast<std::uint32_t>(liste.LigneSelectionnee(1)));
  liste.SetZemOptions(zemAvant);
  liste.SetOptions(optionsAvant);
  if (!choisie) return false;
  ponderation = choisie->Numero;
  return true;
}

std::uint32_t Choisir(const AR::TChoixParametre& choix) {
  const std::vector<std::uint32_t> lignes = ChoisirLignes(choix, false);
  return lignes.empty() ? 0 : lignes.front();
}

bool SaisirNombre(std::int32_t& valeur) {
  return FicSaisieNumerique::SaisirNombre(RectangleDeLaListe(), 1, valeur) == mrOk;
}

bool ConfirmerAvecCase(const std::string& question, const std::string& caseACocher, bool& coche) {
  return ConfirmerAvecQuestionEtCaseACocher(std::string(), std::string(), std::string(), question,
                                            caseACocher, true, coche) == mrYes;
}

// The occupancy rate of a resource over the displayed weeks, the positions
// of the tables the lists are walking kept.
std::int32_t Taux(std::uint8_t genre, std::uint32_t numero) {
  const TGardePosition professeur(WinProfesseur::Unite()), classe(WinClasse::Unite()),
      cours(WinCours::Unite());
  return WinResso::TauxOccupationRessource(genre, numero, 0, TypeDomaineHebdomadaire{});
}

// A teacher's statistic for the teachers list's columns (0 holes, 1 to 3
// holes of at most half an hour, one hour, more, 4 and 5 their length in
// whole hours and the rest, in places, 6 isolated courses, 7 free
// half-days), the positions of the tables the list is walking kept.
std::int32_t StatistiqueProfesseur(std::uint32_t professeur, int champ) {
  const TGardePosition gardeProfesseur(WinProfesseur::Unite()), cours(WinCours::Unite());
  const TStatistiqueRessource* s = StatistiquesDeLaBase::Statistique(zem::GenreProfesseur, professeur);
  if (!s) return 0;
  switch (champ) {
    case 6: return s->CoursIsoles;
    case 7: return s->DemiJourneesLibres;
    default: return champ >= 0 && champ < 6 ? s->Compteur(champ) : 0;
  }
}

// The statistics of a class (genre 2) or part (3) for the classes list.
bool StatistiquesClasse(std::uint8_t genre, std::uint32_t numero, WinAffClasse::TStatistiquesClasse& c) {
  const TGardePosition classe(WinClasse::Unite()), cours(WinCours::Unite());
  const TStatistiqueRessource* s = StatistiquesDeLaBase::Statistique(genre, numero);
  if (!s) return false;
  c = {.Trous = s->Trous, .TrousCourts = s->TrousCourts, .TrousMoyens = s->TrousMoyens,
       .TrousLongs = s->TrousLongs, .DureeTrousHeures = s->DureeTrousHeures,
       .DureeTrousReste = s->DureeTrousReste, .CoursIsoles = s->CoursIsoles,
       .DemiJournees = s->DemiJourneesLibres};
  return true;
}

}  // namespace

void Initialiser() {
  WinAffProfesseur::Services.TauxOccupation = [](std::uint32_t professeur) { return Taux(0, professeur); };
  WinAffClasse::Services.TauxOccupation = &Taux;
  WinAffProfesseur::Services.Statistique = &StatistiqueProfesseur;
  WinAffClasse::Services.Statistiques = &StatistiquesClasse;
  AR::ServicesModification.Choisir = &Choisir;
  WinPrApp::Services.ChoisirPonderation = &ChoisirPonderation;
  AR::ServicesModification.ChoisirPlusieurs = [](const AR::TChoixParametre& choix) {
    return ChoisirLignes(choix, true);
  };
  AR::ServicesModification.SaisirNombre = &SaisirNombre;
  AR::ServicesModification.ConfirmerAvecCase = &ConfirmerAvecCase;
  using WinCommandesMenus::DefinirOperation;
  DefinirOperation("WinEdite.AffecterDiscipline", [](std::int32_t) { AR::ModifierDisciplineSelection(); });
  DefinirOperation("WinEdite.AffecterCivilite", [](std::int32_t) { AR::ModifierCiviliteSelection(); });
  DefinirOperation("WinEdite.ModifierSiteSalles", [](std::int32_t) { AR::ModifierSiteSelection(); });
  DefinirOperation("WinEdite.AffecterNiveau", [](std::int32_t) { AR::ModifierNiveauSelection(); });
  DefinirOperation("WinEdite.AffecterHSMax", [](std::int32_t) { AR::ModifierHSMaxSelection(); });
  DefinirOperation("WinEdite.AffecterEffectif", [](std::int32_t) { AR::ModifierEffectifSelection(); });
  DefinirOperation("WinEdite.LibererSalles", [](std::int32_t) {
    WinLibererSalles::LibererSalles(WinLibererSalles::SallesSelectionnees());
  });
}

}  // namespace zem::FicCommandesModification
