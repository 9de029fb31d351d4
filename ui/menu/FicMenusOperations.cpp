#include "ui/menu/FicMenusOperations.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <vector>

#include "publish/mail/XeParametresInternet.h"
#include "exchange/objectmodel/xml/VisionneurSTSWeb.h"
#include "exchange/gep/import/GEPdeDBF.h"
#include "exchange/stsweb/ArticleProgramme.h"
#include "exchange/stsweb/ImportExport.h"
#include "app/FicAffGrilleZoom.h"
#include "app/noyau/WinAffichage.h"
#include "app/noyau/WinApplicationZem.h"
#include "features/meetings/FicChoixRessourcesRencontre.h"
#include "forecast/ui/FicAffectationProfesseur.h"
#include "framework/Traduction.h"
#include "framework/noyau/VclDialogue.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinRessource.h"
#include "store/Traces.h"
#include "solver/placement/poids/FicPoidsMa.h"
#include "ui/courses/FicCntMa.h"
#include "solver/placement/windows/FicCrsNP.h"
#include "ui/store/FicModeConsult.h"
#include "ui/store/FicParametresGrille.h"
#include "model/relations/WinEtablissement.h"
#include "ui/store/FicSaisieEtablissement.h"
#include "ui/grids/WinGrillEvaluation.h"
#include "ui/grids/WinGrillPlacementManuel.h"
#include "ui/grids/planning/FicAffPlanning.h"
#include "ui/resources/rooms/WinAffSalle.h"
#include "ui/resources/teachers/WinAffProfesseur.h"
#include "ui/grids/WinGrill.h"
#include "ui/groups/WinAffGroupe.h"
#include "ui/groups/WinAffPartieDeClasse.h"
#include "ui/skin/FicConfiNCheckBox.h"
#include "ui/controls/ChaineQt.h"
#include "ui/controls/Patienc2Fenetre.h"
#include "ui/lists/Ficcolon.h"
#include "ui/lists/WinCustomFicheListe.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/menu/FicMatie.h"
#include "ui/menu/FicMenus.h"
#include "framework/controles/Saisies.h"
#include "store/WinArchivageEtSauvegarde.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/vclprint.h"
#include "print/plannings/WinImpression.h"
#include "ui/menu/FicSelec.h"
#include "ui/menu/WinCommandesMenus.h"
#include "ui/menu/WinModifierEtatCours.h"
#include "ui/courses/FicCreat.h"
#include "ui/courses/FicPreci.h"
#include "ui/courses/FicTrans.h"
#include "ui/courses/WinAffCours.h"
#include "ui/courses/WinEdite.h"

namespace zem::FicMenusOperations {

namespace {

// The timetable grids' display while it is the main window's current display.
TFicheAffGrilleZoom* GrilleZoomCourante() {
  const TApplicationZem* a = TApplicationZem::Instance();
  TFicheAffGrilleZoom* f = FicAffGrilleZoom::FicheAffGrilleZoom;
  const IFicheAffichage* courante = a ? a->FicheAffichageCourante() : nullptr;
  return f && courante == f ? f : nullptr;
}

// The timetable grids of the current kind shown, and there the course
// selected first brought under manual placement in the grid worked in.
void PlacementManuel() {
  TApplicationZem* a = TApplicationZem::Instance();
  if (!a) return;
  a->AfficherAffichage("ZEM", WinGrill::OngletPlacementManuel(WinAffichage::GenreListeCourante()),
                       0, "ZEM");
  TFicheAffGrilleZoom* f = GrilleZoomCourante();
  TModeleGrilleZoom* grille = f && WinGrill::ServicesEvaluation.GrilleDeTravail
                                  ? WinGrill::ServicesEvaluation.GrilleDeTravail()
                                  : nullptr;
  if (!grille) return;
  const std::vector<std::uint32_t> selection = grille->CoursSelectionnes();
  if (!selection.empty()) WinGrill::PlacementManuel(*grille, selection.front());
}

// The prepared pop-up shown beside the mouse with several rows to choose
// (Ctrl, Shift) for this use alone: the lines of the rows selected when
// validated (none when cancelled), the lines without a record left out.
std::vector<TLigneSelection> ChoisirPlusieurs(TFicheSelection& f, bool modifiableEnConsultation,
                                              bool plusieurs = true,
                                              const QRect& pres = QRect(QCursor::pos(), QSize(1, 1))) {
  TXeSkinListe& liste = *f.ListeSelection;
  const TZemOptions options = liste.GetZemOptions();
  TZemOptions multiple = options;
  if (plusieurs)
    multiple.Inclure(AvecMultiSelec);
  else
    multiple.Exclure(AvecMultiSelec);
  liste.SetZemOptions(multiple);
  const int reponse = f.Afficher(pres, static_cast<int>(f.Selection().NombreLignesListe()), {},
                                 {}, false, modifiableEnConsultation);
  liste.SetZemOptions(options);
  std::vector<TLigneSelection> lignes;
  if (reponse != 1) return lignes;
  for (int i = 1; i <= liste.NombreLignesSelectionnees(); ++i) {
    const auto li = f.Selection().LigneDe(static_cast<std::uint32_t>(liste.LigneSelectionnee(i)));
    if (li && li->Numero != 0) lignes.push_back(*li);
  }
  return lignes;
}

// Subjects chosen in the selection pop-up for the constraints between
// subjects, titled and laid out as their display asks, beside the mouse or
// the rectangle given.
std::vector<std::uint32_t> ChoisirMatieresPres(const FicCntMa::TChoixMatieres& choix,
                                               const QRect& pres) {
  std::vector<std::uint32_t> choisies;
  TFicheSelection& f = FicSelec::Fiche();
  f.Preparer(WinSelec::Matieres, 0, false, false, false);
  f.SetCaption(choix.Titre);
  if (!choix.TexteAnnuler.empty()) f.BoutonAnnuler->SetCaption(choix.TexteAnnuler);
  TXeSkinListe& liste = *f.ListeSelection;
  liste.SupprimerColonnes();
  const auto colonne = [&f](bool code) {
    return [&f, code](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
      const auto li = f.Selection().LigneDe(static_cast<std::uint32_t>(ligne));
      if (!li) return;
      const std::string texte =
          code ? std::string(WinMatiere::Unite().Valeur(li->Numero, &TMatiere::Code))
               : std::string(WinMatiere::Unite().Valeur(li->Numero, &TMatiere::Libelle));
      l.Canvas().EcrireTexteCellule(r, 3, 2, texte, 0);
    };
  };
  liste.AjouterColonne("1", 68, nullptr, nullptr, colonne(true), nullptr, "");
  liste.AjouterColonne("2", choix.LargeurLibelle, nullptr, nullptr, colonne(false), nullptr, "");
  for (const TLigneSelection& li : ChoisirPlusieurs(f, false, choix.Plusieurs, pres))
    choisies.push_back(li.Numero);
  return choisies;
}
std::vector<std::uint32_t> ChoisirMatieres(const FicCntMa::TChoixMatieres& choix) {
  return ChoisirMatieresPres(choix, QRect(QCursor::pos(), QSize(1, 1)));
}

// The meetings' subject: one subject, code and name.
std::uint32_t ChoisirMatiereRencontre(const std::string& titre, const std::string& annuler,
                                      const QRect& pres) {
  const std::vector<std::uint32_t> v = ChoisirMatieresPres({titre, annuler, 200, false}, pres);
  return v.empty() ? 0 : v.front();
}

// The meetings' teachers (the pop-up's kind of the meetings), several at
// once, by name and first name.
bool ChoisirProfesseursRencontre(const std::string& titre, const std::string& annuler,
                                 const QRect& pres, std::vector<std::uint32_t>& choisis) {
  TFicheSelection& f = FicSelec::Fiche();
  f.Preparer(WinSelec::ProfesseursRencontres, 0, false, false, false);
  f.SetCaption(titre);
  f.BoutonAnnuler->SetCaption(annuler);
  TXeSkinListe& liste = *f.ListeSelection;
  liste.SupprimerColonnes();
  liste.AjouterColonne(
      "1", 120, nullptr, nullptr,
      [&f](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
        if (const auto li = f.Selection().LigneDe(static_cast<std::uint32_t>(ligne)))
          l.Canvas().EcrireTexteCellule(r, 3, 2, WinProfesseur::LibelleProfesseur(li->Numero, 2), 0);
      },
      nullptr, "");
  choisis.clear();
  for (const TLigneSelection& li : ChoisirPlusieurs(f, false, true, pres)) choisis.push_back(li.Numero);
  return !choisis.empty();
}

// The check picture of a ticked row, centred in the rectangle.
void DessinerCoche(TCanevas& c, const QRect& r) {
  static const QPixmap coche = QPixmap::fromImage(
      Patienc2::ChargerGraphiqueRessource(Patienc2::TClasseGraphique::Png, "CocheVerte"));
  if (coche.isNull()) return;
  c.DessinerImage({r.left() + (r.width() - coche.width()) / 2, r.top() + (r.height() - coche.height()) / 2},
                  coche);
}

// Asked from a modal dialog (the alignment and assignment dialogs), the
// pop-up is modal too while it is shown, or the dialog would keep its
// clicks; hidden and given back its modality afterwards.
class TModaleSurDialogue {
 public:
  explicit TModaleSurDialogue(TFicheSelection& f) : f_(f), avant_(f.windowModality()) {
    if (QApplication::activeModalWidget()) f_.setWindowModality(Qt::ApplicationModal);
  }
  ~TModaleSurDialogue() {
    f_.hide();
    f_.setWindowModality(avant_);
  }
  TModaleSurDialogue(const TModaleSurDialogue&) = delete;
  TModaleSurDialogue& operator=(const TModaleSurDialogue&) = delete;

 private:
  TFicheSelection& f_;
  Qt::WindowModality avant_;
};

// Next year's teachers ticked in the pop-up beside a third of the screen's
// width and two thirds of its height: the first row the undesignated
// teacher (ticked when none is; a click there unticks everyone), each
// other row a teacher with his two figures; a click flips its tick.
bool ChoisirProfesseursPrevision(std::vector<std::uint32_t>& professeurs,
                                 const FicAffectationProfesseur::TChoixProfesseurs& choix) {
  TFicheSelection& f = FicSelec::Fiche();
  f.Preparer(WinSelec::Professeurs, 0, true, false, false);
  f.SetCaption(choix.Titre);
  f.BoutonAnnuler->SetCaption(choix.Annuler);
  std::vector<std::uint32_t>& cochees = f.Selection().RessourcesChoisies;
  cochees.clear();
  for (const std::uint32_t p : professeurs)
    cochees.push_back(WinRessource::RangRessource(TGenreRessource::Professeur, p));
  std::sort(cochees.begin(), cochees.end());
  cochees.erase(std::unique(cochees.begin(), cochees.end()), cochees.end());
  TXeSkinListe& liste = *f.ListeSelection;
  liste.SupprimerColonnes();
  static constexpr int largeurs[3] = {200, 50, 50};
  for (std::size_t k = 0; k < 3; ++k) {
    const std::string titre = choix.Colonnes[k];
    liste.AjouterColonne(
        std::to_string(k + 1), largeurs[k],
        [titre](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          if (ligne != 0) return;
          l.Canvas().Police.setBold(true);
          l.Canvas().EcrireTexteCellule(r, 3, 2, titre, DT_CENTER);
        },
        nullptr,
        [&f, &choix, k](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
          const auto li = f.Selection().LigneDe(static_cast<std::uint32_t>(ligne));
          if (!li) return;
          TCanevas& c = l.Canvas();
          const bool nonDesigne = li->Numero == WinProfesseur::NumeroProfesseurParDefaut();
          if (k == 0) {
            const QRect coche(r.left() + 2, r.top(), 16, r.height());
            if (nonDesigne ? f.Selection().RessourcesChoisies.empty() : FicSelec::RessourceChoisie(*li))
              DessinerCoche(c, coche);
            // The undesignated teacher's text spans the three columns.
            const QRect texte(r.left() + 20, r.top(), nonDesigne ? largeurs[0] + largeurs[1] + largeurs[2] - 20
                                                                 : r.width() - 20,
                              r.height());
            c.EcrireTexteCelluleSansFond(texte, 3, 2,
                                         nonDesigne ? choix.NonDesigne
                                                    : WinProfesseur::LibelleProfesseur(li->Numero, 2),
                                         nonDesigne ? DT_CENTER : DT_LEFT);
          } else if (!nonDesigne && choix.Chiffres) {
            c.EcrireTexteCellule(r, 3, 2, choix.Chiffres(li->Numero)[k - 1], DT_RIGHT);
          }
        },
        nullptr, "");
  }
  TListOptions options = liste.GetOptions();
  for (const TListOption o : {goFixedHorzLine, goHorzLine, goThumbTracking}) options.Inclure(o);
  liste.SetOptions(options);
  liste.SetZemOptions(TZemOptions{});
  liste.OnClick = &FicSelec::BasculerRessourceChoisie;
  const QScreen* ecran = QGuiApplication::primaryScreen();
  const QRect g = ecran ? ecran->geometry() : QRect(0, 0, 1024, 768);
  const auto n = f.Selection().NombreLignesListe();
  int reponse = 0;
  {
    const TModaleSurDialogue modale(f);
    reponse = f.Afficher(QRect(g.width() / 3, g.height() * 2 / 3, 110, 300), static_cast<int>(n));
  }
  if (reponse != 1) return false;
  professeurs.clear();
  for (std::uint32_t i = 1; i <= n; ++i)
    if (const auto li = f.Selection().LigneDe(i);
        li && li->Numero != WinProfesseur::NumeroProfesseurParDefaut() && FicSelec::RessourceChoisie(*li))
      professeurs.push_back(li->Numero);
  return true;
}

// Classes chosen in the pop-up, several at once, their names in one column.
std::vector<std::uint32_t> ChoisirClassesPrevision(const std::string& titre, const std::string& fermer) {
  TFicheSelection& f = FicSelec::Fiche();
  f.Preparer(WinSelec::Classes, 0, false, false, false);
  f.SetCaption(titre);
  f.BoutonAnnuler->SetCaption(fermer);
  TXeSkinListe& liste = *f.ListeSelection;
  liste.SupprimerColonnes();
  liste.AjouterColonne(
      "1", 100, nullptr, nullptr,
      [&f](TZemCustomList& l, int, int ligne, TListZemDrawState, const QRect& r) {
        if (const auto li = f.Selection().LigneDe(static_cast<std::uint32_t>(ligne)))
          l.Canvas().EcrireTexteCellule(r, 3, 2, WinClasse::Unite().Valeur(li->Numero, &TClasse::Nom), 0);
      },
      nullptr, "");
  TListOptions options = liste.GetOptions();
  for (const TListOption o : {goFixedHorzLine, goHorzLine}) options.Inclure(o);
  liste.SetOptions(options);
  std::vector<std::uint32_t> classes;
  for (const TLigneSelection& li : ChoisirPlusieurs(f, false, true, QRect(100, 100, 100, 200)))
    classes.push_back(li.Numero);
  return classes;
}

// The alignment's subject: the subject chooser, one subject at a time,
// over a table of its own.
bool ChoisirMatierePrevision(std::uint32_t& matiere, const QRect& pres) {
  std::vector<FicMatie::TMatiereChoisie> table;
  int reponse = 0;
  {
    const TModaleSurDialogue modale(FicSelec::Fiche());
    reponse = FicMatie::ChoisirMatieres(false, 0, pres, &table);
  }
  if (reponse != 1 || table.empty() || table.front().Matiere == 0) return false;
  matiere = table.front().Matiere;
  return true;
}

// Printing needs a printer: without one, the user is told so.
bool ImprimanteInstallee() {
  if (!ZemPrinter().GetPrinters().empty()) return true;
  VclDialogue::AfficherMessage(true, Traduire("FicMenusAucuneImprimante"), "", gmInformation,
                               {mdbOk});
  return false;
}

}  // namespace

void Initialiser() {
  FicCntMa::Services.ChoisirMatieres = &ChoisirMatieres;
  FicChoixRessourcesRencontre::Services.ChoisirMatiere = &ChoisirMatiereRencontre;
  FicChoixRessourcesRencontre::Services.ChoisirProfesseurs = &ChoisirProfesseursRencontre;
  FicAffectationProfesseur::Services.ChoisirMatiere = &ChoisirMatierePrevision;
  FicAffectationProfesseur::Services.ChoisirProfesseurs = &ChoisirProfesseursPrevision;
  FicAffectationProfesseur::Services.ChoisirClasses = &ChoisirClassesPrevision;
  // The print of the current display: an entry in progress is validated
  // first (and the command stops there), then, once a printer is known to
  // exist, the display's entry printed, not published.
  WinCommandesMenus::DefinirOperation("WinImpression.ImprimerAffichage", [](std::int32_t) {
    if (Saisies::TerminerSaisieEnCours(false)) return;
    if (!ImprimanteInstallee()) return;
    WinPrUtl::ModeHTML = false;
    const WinArchivageEtSauvegarde::TSuspensionMinuteries suspension;
    if (TDefinitionImpression* d = WinImpression::Definition()) d->ImprimerAffichageActif(false);
  });
  // A special print of the File menu: its item's tag names it (999 the
  // course-start report), opened whatever display is shown.
  WinCommandesMenus::DefinirOperation("WinImpression.ImprimerSpecial", [](std::int32_t tag) {
    if (tag != 999) return;
    if (Saisies::TerminerSaisieEnCours(false)) return;
    if (!ImprimanteInstallee()) return;
    WinPrUtl::ModeHTML = false;
    const WinArchivageEtSauvegarde::TSuspensionMinuteries suspension;
    WinImpression::Imprimer("IMPSP", "PROF", "ETATDEBUTCOURS");
  });
  // The teachers' service data brought up to date from the national file:
  // one run of its own engine, which asks for the file and says how many
  // teachers changed.
  WinCommandesMenus::DefinirOperation("FrameChoixImportSTSWEB.MettreAJourVS", [](std::int32_t mode) {
    TImportExport moteur;
    moteur.Importer(0, static_cast<std::uint8_t>(mode));
    // The teachers' lists and sheets show what the update changed: the
    // list, then the display beside it, whose sheet may show a teacher the
    // update changed (his birth date on his identity sheet).
    WinAffichage::ActualiserAffichage(true, 1, 1, 0);
    WinAffichage::ActualiserAffichage(false, 0, 0, 0);
  });
  // A new base built from the national file, a second establishment added,
  // or the base put in correspondence with the file (for the establishment
  // of the item chosen when the base has several; the main one otherwise):
  // one run of the engine, the lists showing what a correspondence changed.
  WinCommandesMenus::DefinirOperation("FrameChoixImportSTSWEB.Importer", [](std::int32_t mode) {
    TImportExport moteur;
    if (mode == 3) {
      const std::int32_t tag = WinCommandesMenus::TagEnCours();
      if (tag > 0 && WinEtablissement::Unite().Existe(static_cast<std::uint32_t>(tag)))
        moteur.Etablissement = static_cast<std::uint32_t>(tag);
    }
    moteur.Importer(0, static_cast<std::uint8_t>(mode));
    if (mode == 3) WinAffichage::ActualiserAffichage(true, 1, 1, 0);
  });
  // The store's dialogs the runs of that file open: the establishment to
  // complete, a second one to enter, and the grid of the new base a build
  // starts from.
  ImportExport::Services.SaisirEtablissement = &FicSaisieEtablissement::SaisirEtablissement;
  ImportExport::Services.SaisirDeuxiemeEtablissement = &FicSaisieEtablissement::SaisirDeuxiemeEtablissement;
  ImportExport::Services.InitialiserNouvelleBase = [] { return FicParametresGrille::ParametrerGrille(false); };
  // The file's weekly hours become durations of the grid as the GEP
  // folders' do.
  ArticleProgramme::Services.DureeGEPVersDuree = &GEPdeDBF::DureeGEPVersDuree;
  WinCommandesMenus::DefinirOperation("TVisionneurSTSWeb.Visualiser",
                                      [](std::int32_t) { VisionneurSTSWeb::Visualiser(); });
  WinCommandesMenus::DefinirOperation("FicModeConsult.EditerModesConsultation",
                                      [](std::int32_t) { FicModeConsult::AfficherModesConsultation(); });
  WinCommandesMenus::DefinirOperation("FicPoidsMa.AfficherChoix", [](std::int32_t) {
    if (FicPoidsMa::FichePoidsMatieres) FicPoidsMa::FichePoidsMatieres->AfficherChoix();
  });
  WinCommandesMenus::DefinirOperation("FicPoidsMa.ToutSelectionnerPoidsMatieres", [](std::int32_t) {
    if (FicPoidsMa::FichePoidsMatieres) FicPoidsMa::FichePoidsMatieres->SelectionnerToutesClasses();
  });
  WinCommandesMenus::DefinirOperation("XeParametresInternet.EditerParametres",
                                      [](std::int32_t) { XeParametresInternet::EditerParametres(); });
  WinCommandesMenus::DefinirOperation("Ficcolon.OuvrirEditionDesListes",
                                      [](std::int32_t) { Ficcolon::OuvrirEditionDesListes(); });
  // The rooms list's deletion of its selected rooms and groups.
  WinCommandesMenus::DefinirOperation("WinAffSalle.SupprimerSelection", [](std::int32_t) {
    TListeNumeros salles{};
    Traces::InitialiserListe(salles);
    if (const std::shared_ptr<IAffichageListe> l = WinAffichage::InfosListe(6).Liste)
      l->RecupereSelection(salles);
    WinAffSalle::SupprimerSalles(salles);
    Traces::LibererListe(salles);
  });
  // The groups list's deletion of its selected groups.
  WinCommandesMenus::DefinirOperation("WinAffGroupe.SupprimerSelection",
                                      [](std::int32_t) { WinAffGroupe::SupprimerSelection(); });
  // The select-all of the resource lists (teachers, classes, groups, rooms):
  // every row shown becomes the list's selection, and its first resource the
  // displays' one.
  WinCommandesMenus::DefinirOperation("WinEdite.ToutSelectionnerRessources", [](std::int32_t) {
    WinCustomFicheListe::ToutSelectionner(WinAffichage::GenreListeCourante());
  });
  // The classes list's commands on the links between parts and the
  // students of parts; the report of the links left shows its check box
  // ticked.
  WinCommandesMenus::DefinirOperation("WinAffPartieDeClasse.RetablirLiensEntreParties",
                                      [](std::int32_t) {
    WinAffPartieDeClasse::RetablirLiensEntreParties(
        [](const WinAffPartieDeClasse::TRapportLiens& r) {
          std::vector<TCaseConfirmation> cases{{r.CaseACocher, true}};
          FicConfiNCheckBox::ConfirmerAvecCases(r.Texte, cases, gmInformation,
                                                BoutonsDeValeur(1u << mdbOk));
          return cases[0].Coche ? r.Resultat : 0;
        });
  });
  WinCommandesMenus::DefinirOperation(
      "WinAffPartieDeClasse.RetirerElevesDesPartiesSelectionnees",
      [](std::int32_t) { WinAffPartieDeClasse::RetirerElevesDesPartiesSelectionnees(); });
  // The teachers list's deletion of its selected teachers.
  WinCommandesMenus::DefinirOperation("WinAffProfesseur.SupprimerSelection", [](std::int32_t) {
    TListeNumeros professeurs{};
    Traces::InitialiserListe(professeurs);
    if (const std::shared_ptr<IAffichageListe> l = WinAffichage::InfosListe(2).Liste)
      l->RecupereSelection(professeurs);
    WinAffProfesseur::SupprimerProfesseurs(
        std::vector<std::uint32_t>(professeurs.Elements, professeurs.Elements + professeurs.Nombre));
    Traces::LibererListe(professeurs);
  });
  WinCommandesMenus::DefinirOperation("WinGrill.PlacerEtAmenager",
                                      [](std::int32_t) { WinGrill::PlacerEtAmenager(); });
  WinModifierEtatCours::InstallerOperation();
  WinCommandesMenus::DefinirOperation("FicCreat.NouveauCours",
                                      [](std::int32_t) { FicCreat::CreerCours(); });
  WinCommandesMenus::DefinirOperation("FicCreat.FusionnerSelection",
                                      [](std::int32_t) { FicCreat::FusionnerCours(); });
  WinCommandesMenus::DefinirOperation("WinTrans.TransformerCours",
                                      [](std::int32_t) { FicTrans::TransformerSelection(); });
  // Every resource of the item's genre taken out of the selected courses.
  WinCommandesMenus::DefinirOperation("WinEdite.EnleverRessourcesDesCours", [](std::int32_t genre) {
    if (genre >= 0 && genre <= 4) WinEdite::EnleverRessourcesDuGenreSelection(static_cast<std::uint8_t>(genre));
  });
  WinCommandesMenus::DefinirOperation("FicPrecisions.PreciserSelection",
                                      [](std::int32_t) { FicPreci::PreciserSelection(); });
  // The séances of the one selected course personalised in the precisions
  // window with the complex-course editor.
  WinCommandesMenus::DefinirOperation("FicCoursComplexe.Personnaliser", [](std::int32_t) {
    const std::vector<std::uint32_t> cours = WinAffCours::CopierSelectionCours();
    if (cours.size() == 1) WinCommandesMenus::PersonnaliserCours(cours[0]);
  });
  WinCommandesMenus::DefinirOperation("WinAffCours.PlacementManuel",
                                      [](std::int32_t) { PlacementManuel(); });
  WinCommandesMenus::DefinirOperation("TFicheAffGrilleZoom.BtnCoursGenantsClick", [](std::int32_t) {
    if (TFicheAffGrilleZoom* f = GrilleZoomCourante()) f->BtnCoursGenantsClick();
  });
  // The grid's double click asks for the precision by teacher: its menu item
  // is triggered again at the next idle step.
  WinGrill::Services.DifferePreciserParProfesseur = [] {
    TFicheMenus* menus = FicMenus::FicheMenus();
    QAction* item = menus ? menus->Element("CmdpreciserParProfesseur") : nullptr;
    if (!item) return;
    TEvenementNotify e;
    e.Objet = item;
    e.Code[0] = 1;
    e.Appel = [item](QObject*) { item->trigger(); };
    FicMenus::CommandeDifferee = e;
    FicMenus::EmetteurCommandeDifferee = item;
  };
  // The planning cannot see the calculation's windows, which sit above it.
  FicAffPlanning::Services.AfficherCoursNonPlaces = &FicCrsNP::AfficherModal;
}

}  // namespace zem::FicMenusOperations
