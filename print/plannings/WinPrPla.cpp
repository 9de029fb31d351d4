#include "print/plannings/WinPrPla.h"

#include <algorithm>
#include <QString>

#include <string>

#include "framework/Garde.h"
#include "framework/PagesDeCode.h"
#include "framework/Traduction.h"
#include "framework/noyau/Noyau.h"
#include "framework/noyau/VclDialogue.h"
#include "model/UniteTable.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinPoleDisciplinaire.h"
#include "model/relations/WinRelationProfPoleDisciplinaire.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinAffPlanning.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinRessource.h"
#include "model/resources/WinSalle.h"
#include "print/framework/ParametresPlannings.h"
#include "print/framework/PatieImp.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/WinPrUtlBlocs.h"
#include "print/framework/WinPrUtlContenus.h"
#include "print/framework/WinPrUtlTextes.h"
#include "print/framework/WinPrUtlTitres.h"
#include "print/framework/WinPrZem.h"
#include "print/framework/WinPrZemBlocs.h"
#include "print/framework/vclprint.h"
#include "ui/grids/WinChoixAffichagePlanning.h"
#include "store/NetBase.h"
#include "store/Xi.h"


namespace zem::WinPrPla {

TMiseEnPage CalculerMiseEnPage(const TEntreesMiseEnPage& e, bool HoraireDansCours) {
  TMiseEnPage m;
  const bool travers = e.PlacesEnTravers;
  m.Etat = (e.Portrait ? 0 : 2) + (travers ? 1 : 0);
  m.PremierePlace = e.PremierePlace;
  m.FinPlaces = e.DernierePlace + 1;
  m.NP = std::max(m.FinPlaces - m.PremierePlace, 1);
  m.R = std::max(e.RessourcesParGrille, 1);
  // The days form one grid along the places only where the page's long
  // side runs along them.
  m.GrilleUnique = e.GrilleUnique && e.TousJoursSurUnePage && (m.Etat == 0 || m.Etat == 3);
  m.G = e.TousJoursSurUnePage ? e.JoursCoches : e.GrillesParPage;
  if (e.TousJoursSurUnePage) {
    m.NX = e.NombreX;
    m.NY = e.NombreY;
  } else {
    m.NX = travers ? m.G : 1;
    m.NY = travers ? 1 : m.G;
  }
  m.NX = std::max(m.NX, 1);
  m.NY = std::max(m.NY, 1);
  if (m.GrilleUnique) m.OX = e.Portrait ? 2 * e.TailleTexte : e.LargeurTitres;
  m.UW = e.LargeurPage - m.OX - e.MargeGauche - e.MargeDroite;
  m.UH = e.HauteurPage - e.MargeHaut - e.MargeBas;
  m.BW = m.UW / m.NX;
  m.BH = (m.UH - e.HauteurPied) / m.NY;
  m.H = m.BH * m.NY;
  if (travers) m.RT = std::min(m.GrilleUnique ? 8 : e.LargeurTitres, m.BW - 1);
  const std::int32_t H = m.H;
  const std::int32_t diviseur = std::max(e.Diviseur, 1);
  m.TS = e.Portrait ? H / 49 : H / 39;
  m.HY = H / 18;
  m.GT = H / 13;
  switch (m.Etat) {
    case 0:
      if (m.GrilleUnique) m.GT = H / 18 + H / 49;
      m.GL = m.BW / 26;
      m.CW = (m.BW - m.GL) / m.R;
      m.GR = m.GL + m.CW * m.R;
      m.RH = ((m.GrilleUnique ? m.BH - e.TailleTexte : m.BH - m.GT)) / m.NP;
      m.GB = m.GT + m.RH * m.NP;
      m.Dixieme = m.CW / diviseur;
      break;
    case 1:
      m.LX = m.RT / 10;
      m.GL = m.RT;
      m.CW = (m.BW - m.RT) / m.NP;
      m.GR = m.RT + m.CW * m.NP;
      m.RH = (m.BH - H / 13) / m.R;
      m.GB = H / 13 + m.RH * m.R;
      m.Dixieme = m.RH / diviseur;
      break;
    case 2:
      m.GL = m.BW / 26;
      m.CW = (m.BW - m.GL) / m.R;
      m.GR = m.GL + m.CW * m.R;
      m.RH = (m.BH - H / 13) / m.NP;
      m.GB = H / 13 + m.RH * m.NP;
      m.Dixieme = m.CW / diviseur;
      break;
    default:
      m.LX = m.RT / 10;
      if (m.GrilleUnique) {
        m.HY += m.TS;
        m.GT += m.TS;
      }
      m.GL = m.RT;
      m.CW = (m.BW - m.RT) / m.NP;
      m.GR = m.RT + m.CW * m.NP;
      m.RH = (m.BH - m.GT) / m.R;
      m.GB = m.GT + m.RH * m.R;
      m.Dixieme = m.RH / diviseur;
      break;
  }
  m.HorairesDansCours = HoraireDansCours || m.NP == 1;
  m.SW = m.GR;
  m.SH = m.GB;
  return m;
}

std::vector<TPlaceRessource> PlacerRessources(std::int32_t Nombre, const TMiseEnPage& m) {
  std::vector<TPlaceRessource> places;
  const bool travers = m.Etat == 1 || m.Etat == 3;
  const std::int32_t R = std::max(m.R, 1);
  const std::int64_t parPage = static_cast<std::int64_t>(m.NX) * m.NY * R;
  std::int32_t page = 0, x0 = 0, y0 = 0;
  std::int64_t j = 0;
  for (std::int32_t n = 1; n <= Nombre; ++n) {
    ++j;
    TPlaceRessource p;
    p.Page = page;
    p.X0 = x0;
    p.Y0 = y0;
    p.Bande = static_cast<std::int32_t>((j - 1) % R);
    p.DebutBloc = R == 1 || j % R == 1;
    if (j == parPage || n == Nombre) {
      p.FinPage = true;
      j = 0;
      x0 = y0 = 0;
      ++page;
    } else if (j % R == 0) {
      if (travers) {
        x0 = static_cast<std::int32_t>(j / (static_cast<std::int64_t>(m.NY) * R)) * m.SW;
        y0 = 0;
      } else {
        x0 = 0;
        y0 = static_cast<std::int32_t>(j / (static_cast<std::int64_t>(m.NX) * R)) * m.SH;
      }
    }
    places.push_back(p);
  }
  return places;
}

TOrigine PlacerBlocJour(std::int32_t k, const TMiseEnPage& m) {
  const bool travers = m.Etat == 1 || m.Etat == 3;
  const std::int32_t NX = std::max(m.NX, 1), NY = std::max(m.NY, 1);
  if (travers) return {(k % NX) * m.SW, (k / NX) * m.SH};
  return {(k / NY) * m.SW, (k % NY) * m.SH};
}

}  // namespace zem::WinPrPla

// ===========================================================================
// The run

namespace zem::WinPrPla {
namespace {

namespace U = WinPrUtl;
namespace Z = WinPrZem;
namespace PP = ParametresPlannings;

const Traduction::TTexte Textes[] = {
    {"WinPrPlaAucuneDonnee", "Aucune donnée à imprimer."},
    {"WinPrPlaSaisieParametresIncorrecte",
     "Les paramètres d'impression sont incorrects : la dernière heure imprimée précède la première."},
    {"WinPrPlaImpressionEnCours", "Impression des plannings en cours..."},
    {"WinPrPlaVeuillezPatienter", "Veuillez patienter..."},
    {"WinPrPlaImpressiondesplannings", "Impression des plannings"},
    {"WinPrPlaCoordinateur", "Coordinateur"},
};

TZemPrinterCanvas& Toile() { return ZemPrinter().GetCanvas(); }
TZemCanvasDestination& Dest() { return ZemCanvasDestination(); }
std::size_t Slot() { return PP::GenrePlanning % 4; }
const TypeParametresPlannings& S() { return PP::Parametres; }

void Message(const char* cle) {
  VclDialogue::AfficherMessage(true, Traduction::Traduire(cle), std::string(), gmInformation,
                               BoutonsDeValeur(1u << mdbOk));
}

bool Interrompu() {
  TFenetrePatience* p = PatieImp::PatienceCourante();
  return (p && p->EstInterrompu()) || (!Dest().SurImprimante() && !U::ContinuerApercu);
}

// The kind of resource each planning kind prints (the courses' planning
// gives its rows' own).
std::uint8_t GenreDuSlot(std::size_t k) {
  switch (k) {
    case 1: return U::GenreClasse;
    case 2: return U::GenreSalle;
    default: return U::GenreProfesseur;
  }
}

// The fields of the settings that hide each content of the course boxes,
// by the kind of resource printed (none: that content is never hidden), and
// the one whose setting also drops the group's precision.
using TChamp = TOctetsPlannings TypeParametresPlannings::*;
struct TChampsContenus {
  TChamp Professeurs, Classes, Groupes, Salles, Matieres, Ponderations, Alternances, Sites,
      Libelles, Precision;
};
using T = TypeParametresPlannings;
constexpr TChampsContenus ChampsProfesseurs{
    nullptr,           &T::SansClassesProf,      &T::SansClassesProf,     &T::SansSallesProf,
    &T::SansMatieresProf, &T::SansPonderationsProf, &T::SansAlternancesProf, &T::SansSitesProf,
    &T::SansLibelleCoursProf, &T::SansClassesProf};
constexpr TChampsContenus ChampsClasses{
    &T::SansProfsClasse,  nullptr, &T::SansGroupesOuPartiesClasse, &T::SansSallesClasse,
    &T::SansMatieresClasse, &T::SansPonderationsClasse, &T::SansAlternancesClasse,
    &T::SansSitesClasse,  &T::SansLibelleCoursClasse, &T::SansGroupesOuPartiesClasse};
constexpr TChampsContenus ChampsSalles{
    &T::SansProfsSalle,   &T::SansClassesSalle,      &T::SansClassesSalle,     nullptr,
    &T::SansMatieresSalle, &T::SansPonderationsSalle, &T::SansAlternancesSalle, &T::SansSitesSalle,
    &T::SansLibelleCoursSalle, &T::SansClassesSalle};

}  // namespace

// The courses' planning shows in each row's boxes the first information its
// kind shows in the planning display (parts follow their classes' choice
// there), when the settings ask for any content at all; an information the
// row's kind does not write, and every group row, leave the boxes empty.
Z::TContenusBlocs ContenusPlanningCours(std::uint8_t Genre, bool AvecContenu) {
  namespace CAP = WinChoixAffichagePlanning;
  Z::TContenusBlocs c;
  c.SansProfesseurs = c.SansClasses = c.SansGroupes = c.SansSalles = c.SansMatieres = true;
  c.SansPonderations = c.SansAlternances = c.SansSites = c.SansLibellesCours = true;
  c.NomsCompletsParties = S().SansNomCompletParties[3] == 0;
  std::int32_t item = -1;
  if (AvecContenu && Genre != U::GenreGroupe) {
    const std::vector<std::uint8_t> infos =
        CAP::InformationsAffichees(Genre == U::GenrePartie ? U::GenreClasse : Genre);
    if (!infos.empty()) item = infos.front();
  }
  const bool prof = Genre == U::GenreProfesseur, salle = Genre == U::GenreSalle;
  switch (item) {
    case CAP::InfoMatiere: c.SansMatieres = false; break;
    case CAP::InfoProfesseur: c.SansProfesseurs = prof; break;
    case CAP::InfoClasse: c.SansClasses = c.SansGroupes = !(prof || salle); break;
    case CAP::InfoSalle: c.SansSalles = salle; break;
    case CAP::InfoSite: c.SansSites = false; break;
    case CAP::InfoPonderation: c.SansPonderations = false; break;
    case CAP::InfoAlternance: c.SansAlternances = false; break;
    case CAP::InfoLibelleCours: c.SansLibellesCours = false; break;
    default: break;
  }
  c.MatiereSeule = item == CAP::InfoMatiere;
  c.BlocsVides = c.SansProfesseurs && c.SansClasses && c.SansGroupes && c.SansSalles &&
                 c.SansMatieres && c.SansPonderations && c.SansAlternances && c.SansSites &&
                 c.SansLibellesCours;
  return c;
}

namespace {

void DefinirContenus(const Z::TContenusBlocs& c) {
  Z::Contenus = c;
  U::MasquerProfesseurs = c.SansProfesseurs;
  U::MasquerClasses = c.SansClasses;
  U::MasquerGroupes = c.SansGroupes;
  U::MasquerSalles = c.SansSalles;
  U::MasquerMatiere = c.SansMatieres;
  U::MasquerPonderation = c.SansPonderations;
  U::MasquerAlternance = c.SansAlternances;
  U::MasquerSite = c.SansSites;
  U::MasquerLibelle = c.SansLibellesCours;
  U::PartieAvecClasse = c.NomsCompletsParties;
  U::AvecNomsDeGroupe = c.GroupesPrecises;
  U::GroupesParParties = c.PartiesSeules;
}

// The run's state between its steps.
struct TRun {
  std::vector<TRessourceImprimee> Ressources;
  bool Travers = false;
  std::int32_t X0 = 0, Y0 = 0;  // the current block's origin
  std::int32_t Jour = 0;        // the day index drawn
  std::int32_t Debordements = 0;
  std::int32_t NumeroPage = 0;
  std::int32_t HauteurTexte = 0;  // the course texts' height in pixels
  // The period groups printed, one pass each (the first alone unless one
  // grid a period is asked with the whole year shown), the one drawn, and
  // whether titles may name it.
  std::vector<TGroupePeriode> Groupes;
  std::size_t Groupe = 0;
  bool PeriodesImprimees = false;
};
TRun* run = nullptr;
const TVariante* variante = nullptr;

// With one grid for the days down a portrait page, a day below the first
// goes on with the grid: it has no header band, its title, header line and
// grid top all at its origin.
bool SansBandeEntete() {
  return MiseEnPage.GrilleUnique && MiseEnPage.Etat == 0 && run->Y0 > 0;
}
std::int32_t HautBloc() { return SansBandeEntete() ? run->Y0 : MiseEnPage.GT + run->Y0; }
std::int32_t BasBloc() {
  return SansBandeEntete() ? run->Y0 + MiseEnPage.RH * MiseEnPage.NP : MiseEnPage.GB + run->Y0;
}
std::int32_t LigneEntete() { return SansBandeEntete() ? run->Y0 : MiseEnPage.HY + run->Y0; }

// The toolbox's grid state for the band of the current block.
void PositionnerBande(std::int32_t bande) {
  const TMiseEnPage& m = MiseEnPage;
  U::GaucheGrille = m.GL + run->X0 + (run->Travers ? 0 : bande * m.CW);
  U::HautGrille = HautBloc() + (run->Travers ? bande * m.RH : 0);
  U::DroiteGrille = m.GR + run->X0;
  U::BasGrille = BasBloc();
  U::LargeurCase = m.CW;
  U::HauteurCase = m.RH;
  U::YLibellesColonnes = LigneEntete();
  U::XLibellesLignes = run->X0;
}

// The resource made current with its printed periods; the period of the
// group drawn made current among them. False when the resource's calendar
// has no such period: its band stays empty in that pass.
bool RendreCourante(const TRessourceImprimee& r) {
  U::GenreImprime = r.Genre;
  U::RessourceImprimee = static_cast<std::int32_t>(r.Ressource);
  if (TUniteTable* t = WinRessource::UniteRessource(static_cast<TGenreRessource>(r.Genre)))
    t->AllerA(r.Ressource);
  DefinirContenus(PP::GenrePlanning == 3 ? ContenusPlanningCours(r.Genre, S().AvecContenuCours[3] != 0)
                                         : ContenusDuGenre(r.Genre));
  U::RemplirPeriodesImprimees(r.Genre, r.Ressource);
  const std::uint32_t n = U::NombrePeriodesImprimees();
  if (run->Groupes.size() <= 1) {
    if (n > 0) U::AllerALaPeriodeImprimee(1);
    return true;
  }
  const std::uint32_t periode = run->Groupes[run->Groupe].Periode;
  for (std::uint32_t rang = 1; rang <= n; ++rang)
    if (U::AllerALaPeriodeImprimee(static_cast<std::int32_t>(rang)) &&
        U::TablePeriodesImprimees->Periode == periode)
      return true;
  return false;
}

// The name of the period group drawn, for the titles that ask for it.
std::string NomPeriode() {
  if (!run->PeriodesImprimees || S().PeriodeDansTitre[Slot()] == 0 || run->Groupes.empty())
    return {};
  const std::string& nom = run->Groupes[run->Groupe].Libelle;
  return nom.empty() ? std::string() : " - " + nom;
}

std::string NomJour() {
  std::string t;
  U::NomJourDIndice(run->Jour, t);
  return t;
}

// A title, bold, shrunk until its width by the ratio is below the limit,
// centred over [x1, x2) at y.
void EcrireTitre(std::string texte, std::int32_t x1, std::int32_t x2, std::int32_t y,
                 std::int32_t num, std::int32_t den, std::int32_t limite) {
  Toile().Font.setBold(true);
  std::int32_t h = std::max(MiseEnPage.TS, 1);
  U::DefinirHauteurPolice(h);
  while (h > 1 && static_cast<std::int64_t>(Dest().TextWidth(texte)) * num / den >= limite)
    U::DefinirHauteurPolice(--h);
  // At the smallest size a text still too wide is cut.
  U::TronquerALaLargeur(texte, std::max(x2 - x1, 1));
  U::EcrireTexte(x1 + std::max((x2 - x1 - Dest().TextWidth(texte)) / 2, 0), y, texte);
  Toile().Font.setBold(false);
  U::DefinirHauteurPolice(run->HauteurTexte);
}

std::string Commentaire() {
  const std::string c = S().Commentaire[Slot()].str();
  return c.empty() ? std::string() : "  " + c;
}

// With one grid for the days down the page, each day's stretch of the grid
// is told by its name turned a quarter, in the band left of the grid, and
// bounded by thick lines across the whole block.
void JourDeLaGrilleUnique() {
  const TMiseEnPage& m = MiseEnPage;
  const std::int32_t haut = HautBloc(), bas = BasBloc();
  const std::string jour = NomJour();
  Toile().Font.setBold(true);
  std::int32_t h = std::max(std::min(m.TS, m.SH / 4), 1);
  U::DefinirHauteurPolice(h);
  while (h > 1 && (Dest().TextWidth(jour) > bas - haut || Dest().TextHeight(jour) > m.GL))
    U::DefinirHauteurPolice(--h);
  QRect bande = U::RectanglePage(run->X0, haut, run->X0 + m.GL, bas);
  const std::int32_t l = Dest().TextWidth(jour), e = Dest().TextHeight(jour);
  Dest().TexteRect(bande, bande.left() + std::max((bande.width() - e) / 2, 0),
                   bande.bottom() - std::max((bande.height() - l) / 2, 0), 90, 0, jour);
  Toile().Font.setBold(false);
  U::DefinirHauteurPolice(run->HauteurTexte);
  const int plume = Toile().PenWidth;
  Toile().PenWidth = 4;
  for (std::int32_t y : {haut, bas}) {
    U::DeplacerA(run->X0, y);
    U::TracerLigneVers(m.GR + run->X0, y);
  }
  Toile().PenWidth = plume;
}

void TracerGrille(std::int32_t premier) {
  const TMiseEnPage& m = MiseEnPage;
  const TypeParametresPlannings& s = S();
  const std::size_t k = Slot();
  PositionnerBande(0);
  Toile().BrushColor = Z::Blanc;
  Toile().BrushClear = false;
  // The hour axis along the places.
  const std::int32_t origine = run->Travers ? U::GaucheGrille : U::HautGrille;
  if (m.HorairesDansCours || m.NP == 1)
    U::EcrireBornesJournee(run->Travers, origine);
  else if (s.HoraireSurGrille[k] != 0)
    U::EcrireHorairesPlaces(run->Travers, origine);
  else
    U::EcrireHeures(run->Travers, origine);
  Toile().BrushColor = Z::Blanc;
  Toile().BrushClear = false;
  U::TracerRectangle(U::GaucheGrille, U::HautGrille, U::DroiteGrille, U::BasGrille);
  Toile().BrushClear = true;
  // The bands' separations, and the unavailabilities of the resources.
  for (std::int32_t b = 0; b < m.R; ++b) {
    if (b + 1 < m.R) {
      if (run->Travers) {
        U::DeplacerA(U::GaucheGrille, U::HautGrille + (b + 1) * m.RH);
        U::TracerLigneVers(U::DroiteGrille, U::HautGrille + (b + 1) * m.RH);
      } else {
        U::DeplacerA(U::GaucheGrille + (b + 1) * m.CW, U::HautGrille);
        U::TracerLigneVers(U::GaucheGrille + (b + 1) * m.CW, U::BasGrille);
      }
    }
    const std::size_t n = static_cast<std::size_t>(premier + b);
    if (s.Indisponibilites[k] == 0 || n >= run->Ressources.size()) continue;
    const TRessourceImprimee& r = run->Ressources[n];
    // A part of class is unavailable when its class is.
    std::uint8_t genre = r.Genre;
    std::uint32_t ressource = r.Ressource;
    if (genre == U::GenrePartie) {
      genre = U::GenreClasse;
      TPartieDeClasse partie{};
      ressource = WinPartieDeClasse::Unite().CopierArticle(r.Ressource, &partie) ? partie.Classe : 0;
    }
    for (std::int32_t p = m.PremierePlace; p < m.FinPlaces; ++p) {
      if ((Z::DisponibiliteALaPlace(genre, ressource, run->Jour, p, 0) & Z::BitIndispo) == 0)
        continue;
      const std::int32_t i = p - m.PremierePlace;
      if (run->Travers) {
        const std::int32_t x = U::GaucheGrille + i * m.CW, y = U::HautGrille + b * m.RH;
        for (std::int32_t q : {1, 3}) {
          U::DeplacerA(x + m.CW / 3, y + q * m.RH / 4);
          U::TracerLigneVers(x + 2 * m.CW / 3, y + q * m.RH / 4);
        }
      } else {
        const std::int32_t x = U::GaucheGrille + b * m.CW, y = U::HautGrille + i * m.RH + m.RH / 2;
        U::DeplacerA(x + m.CW / 6, y);
        U::TracerLigneVers(x + 2 * m.CW / 6, y);
        U::DeplacerA(x + 4 * m.CW / 6, y);
        U::TracerLigneVers(x + 5 * m.CW / 6, y);
      }
    }
  }
  // A line at every whole hour inside the printed places.
  const std::int32_t h = std::max(WinPreference::InfosBaseCourante().PlacesParHeure, 1);
  for (std::int32_t p = m.PremierePlace + 1; p < m.FinPlaces; ++p) {
    if (p % h != 0) continue;
    const std::int32_t i = p - m.PremierePlace;
    if (run->Travers) {
      U::DeplacerA(U::GaucheGrille + i * m.CW, U::HautGrille);
      U::TracerLigneVers(U::GaucheGrille + i * m.CW, U::BasGrille);
    } else {
      U::DeplacerA(U::GaucheGrille, U::HautGrille + i * m.RH);
      U::TracerLigneVers(U::DroiteGrille, U::HautGrille + i * m.RH);
    }
  }
  if (m.GrilleUnique && !run->Travers) JourDeLaGrilleUnique();
}

void EcrireNom(const TRessourceImprimee& r, std::int32_t bande) {
  const TMiseEnPage& m = MiseEnPage;
  std::string nom;
  TNomBande style;
  if (variante && variante->Nom) {
    style = variante->Nom(r);
    nom = style.Texte;
  } else {
    U::NomRessourceImprime(r.Genre, nom);
  }
  Toile().Font.setBold(style.Gras);
  Toile().Font.setItalic(style.Italique);
  std::int32_t h = std::max(U::HauteurNoms, 1);
  U::DefinirHauteurPolice(h);
  if (run->Travers) {
    while (h > 1 && Dest().TextHeight(nom) > m.RH) U::DefinirHauteurPolice(--h);
    // With one grid for the days, the row titles are a thin strip: the
    // names go in the band the page keeps left of the grids.
    const std::int32_t legende = m.GrilleUnique ? U::LargeurNoms : m.RT;
    U::TronquerALaLargeur(nom, legende > 6 ? legende - 6 : legende);
    std::int32_t x = m.LX + run->X0;
    if (m.GrilleUnique) x = m.LX > U::LargeurNoms ? m.LX - U::LargeurNoms : m.LX - m.OX;
    const std::int32_t y = m.GT + run->Y0 + bande * m.RH;
    const std::int32_t th = Dest().TextHeight(nom);
    U::EcrireTexte(x, th < m.RH ? y + (m.RH - th) / 2 : y, nom);
  } else {
    while (h > 1 && Dest().TextHeight(nom) > m.GT - m.HY) U::DefinirHauteurPolice(--h);
    U::TronquerALaLargeur(nom, m.CW >= 7 ? m.CW - 6 : m.CW);
    const std::int32_t x = m.GL + run->X0 + bande * m.CW;
    U::EcrireTexte(x + std::max((m.CW - Dest().TextWidth(nom)) / 2, 0), m.HY + run->Y0, nom);
  }
  Toile().Font.setBold(false);
  Toile().Font.setItalic(false);
  U::DefinirHauteurPolice(run->HauteurTexte);
}

// The boxes of a group too large: each course on the group's span, alone on
// its row, with the run's overflow number.
void DessinerDebordements() {
  U::PreparerDebordement();
  if (!U::TableBlocsJour) return;
  const std::string texte = "(" + std::to_string(run->Debordements) + ")";
  const std::uint32_t n = Xi::NombreArticles(U::TableBlocsJour);
  for (std::uint32_t rang = 1; rang <= n; ++rang) {
    if (!Xi::AllerAuRang(U::TableBlocsJour, 1, rang)) continue;
    std::int32_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    if (!U::CoordonneesBloc(x1, x2, y1, y2)) continue;
    const Z::TCouleursBloc c = Z::CouleursBloc(Z::Blanc);
    Toile().BrushColor = c.Fond;
    Toile().BrushClear = false;
    Dest().FillRect(U::RectanglePage(x1, y1, x2, y2));
    Toile().BrushClear = true;
    Toile().FontColor = c.Texte;
    U::EcrireTexte(x1 + std::max((x2 - x1 - Dest().TextWidth(texte)) / 2, 0),
                   y1 + std::max((y2 - y1 - Dest().TextHeight(texte)) / 2, 0), texte);
    Toile().FontColor = Z::Noir;
    U::TracerCadre(x1, y1, x2, y2);
  }
}

// The courses of the current resource on the day, in its band.
void DessinerCoursRessource(const TRessourceImprimee& r, std::int32_t bande) {
  PositionnerBande(bande);
  // The toolbox counts the days by their index in the week, worked or not,
  // as the week's places do.
  U::PremierJour = U::DernierJour = run->Jour + 1;
  const bool cours = variante && variante->CollecterCours
                         ? variante->CollecterCours(r, run->Jour)
                         : U::CollecterCoursDuJour(run->Jour);
  if (!cours) return;
  std::vector<std::uint32_t> groupes;
  const std::uint32_t n = Xi::NombreArticles(U::TableGroupesCours);
  for (std::uint32_t rang = 1; rang <= n; ++rang)
    groupes.push_back(Xi::NumeroAuRang(U::TableGroupesCours, rang, 1));
  for (std::uint32_t g : groupes) {
    if (Interrompu()) break;
    Noyau::TraiterMessages();
    Xi::AllerA(U::TableGroupesCours, g);
    U::CreerBlocsJour();
    if (U::TableGroupesCours->Cours.Nombre > SeuilDebordement) {
      ++run->Debordements;
      DessinerDebordements();
    } else {
      U::ConstruireBlocsDuGroupe();
      Z::DessinerBlocsCours(0);
    }
    U::LibererBlocsJour();
    U::LibererContenusBlocs();
  }
  U::LibererGroupesCours();
  U::LibererCoursDuJour();
  Toile().FontColor = Z::Noir;
  Toile().BrushClear = true;
}

// With one grid, a planning of one day drawn for bands of several days
// marks, across each band, the bounds of every printed day that falls in
// its stretch of places: here the day's own first and last edges, when the
// day is among those the settings print.
void TracerBornesDesJours(std::int32_t bande) {
  const TMiseEnPage& m = MiseEnPage;
  const std::size_t k = Slot();
  const std::int32_t rang =
      WinJoursOuvres::RangDuJourOuvre(NetBase::BaseCourante, run->Jour) + 1;
  const std::int32_t premier = S().PremierJour[k], dernier = S().DernierJour[k];
  const int plume = Toile().PenWidth;
  Toile().PenWidth = 8;
  for (std::int32_t jour = premier; jour <= dernier; ++jour) {
    if (jour != rang) continue;
    for (std::int32_t i : {0, m.NP}) {
      if (run->Travers) {
        const std::int32_t x = m.GL + run->X0 + i * m.CW, y = HautBloc() + bande * m.RH;
        U::DeplacerA(x, y);
        U::TracerLigneVers(x, y + m.RH);
      } else {
        const std::int32_t x = m.GL + run->X0 + bande * m.CW, y = HautBloc() + i * m.RH;
        U::DeplacerA(x, y);
        U::TracerLigneVers(x + m.CW, y);
      }
    }
  }
  Toile().PenWidth = plume;
}

void FinirPage(bool derniere) {
  // The header and footer run over the whole usable width, not shifted by
  // the names' band of a landscape page.
  TGarde<std::int32_t> decalage(U::DecalageHorizontal,
                                S().Portrait[Slot()] != 0 ? U::DecalageHorizontal : 0);
  U::EcrireEntetePage(run->NumeroPage);
  ++PagesImprimees;
  U::PageSuivante(run->NumeroPage, derniere);
}

// What a page ended and then asked for again by the preview (its zoom
// changed) goes back to: the page counters and the overflow counter as the
// page began.
struct TDebutPage {
  std::int32_t NumeroPage = 0, Pages = 0, Debordements = 0;
  static TDebutPage Courant() { return {run->NumeroPage, PagesImprimees, run->Debordements}; }
  void Restaurer() const {
    run->NumeroPage = NumeroPage;
    PagesImprimees = Pages;
    run->Debordements = Debordements;
    U::DernierePageNumerotee = 0;
  }
};

// The preview's request to draw the page just shown again, taken.
bool ARedessiner() {
  if (!U::ApercuARedessiner) return false;
  U::ApercuARedessiner = false;
  return true;
}

// A title followed, on a pole's planning, by the pole's text (after " - "
// when the title says something before it).
std::string AvecPole(std::string titre) {
  if (!PlanningPole) return titre;
  const std::string pole = TextePole(PoleImprime);
  if (pole.empty()) return titre;
  return titre.empty() ? pole : titre + " - " + pole;
}

// The title of a block of resources (a day a page): the day, the comment,
// the period group's name, the pole.
std::string TitreBlocRessources() {
  if (variante && variante->TitreBloc) return variante->TitreBloc();
  return AvecPole(NomJour() + Commentaire() + NomPeriode());
}

// The title of a day block (every day on a page): with one grid for the
// days, only the day across, only the comment, period and pole down.
std::string TitreBlocJour() {
  const TMiseEnPage& m = MiseEnPage;
  if (!m.GrilleUnique) return AvecPole(NomJour() + Commentaire() + NomPeriode());
  if (run->Travers) return NomJour();
  return AvecPole(S().Commentaire[Slot()].str() + NomPeriode());
}

// One day, its resources block after block and page after page, once per
// period group.
void ImprimerJour(bool dernierJour) {
  const TMiseEnPage& m = MiseEnPage;
  run->Debordements = 0;
  const std::vector<TPlaceRessource> places =
      PlacerRessources(static_cast<std::int32_t>(run->Ressources.size()), m);
  for (run->Groupe = 0; run->Groupe < run->Groupes.size(); ++run->Groupe) {
    const bool dernierGroupe = run->Groupe + 1 == run->Groupes.size();
    std::size_t debutPage = 0;
    TDebutPage debut = TDebutPage::Courant();
    for (std::size_t n = 0; n < places.size(); ++n) {
      if (Interrompu()) return;
      const TPlaceRessource& p = places[n];
      const TRessourceImprimee& r = run->Ressources[n];
      run->X0 = p.X0;
      run->Y0 = p.Y0;
      const bool periode = RendreCourante(r);
      if (p.DebutBloc) {
        EcrireTitre(TitreBlocRessources(), run->X0, run->X0 + m.SW, m.TS / 2 + run->Y0, 3, 2,
                    m.SW);
        TracerGrille(static_cast<std::int32_t>(n));
      }
      EcrireNom(r, p.Bande);
      if (periode) DessinerCoursRessource(r, p.Bande);
      if (variante && variante->DisposeeCommeLesJours && m.GrilleUnique)
        TracerBornesDesJours(p.Bande);
      U::LibererPeriodesImprimees();
      if (!p.FinPage) continue;
      FinirPage(dernierJour && dernierGroupe && n + 1 == places.size());
      if (ARedessiner()) {
        debut.Restaurer();
        n = debutPage - 1;  // the loop's step brings it back to the page's first
        continue;
      }
      debutPage = n + 1;
      debut = TDebutPage::Courant();
    }
  }
}

// Every ticked day on one page: a block per day, for a slice of R
// resources; the slices once per period group.
void ImprimerJours(const std::vector<std::int32_t>& jours) {
  const TMiseEnPage& m = MiseEnPage;
  const std::size_t R = static_cast<std::size_t>(std::max(m.R, 1));
  const std::size_t pages = (run->Ressources.size() + R - 1) / R;
  for (run->Groupe = 0; run->Groupe < run->Groupes.size(); ++run->Groupe) {
    const bool dernierGroupe = run->Groupe + 1 == run->Groupes.size();
    for (std::size_t c = 0; c < pages; ++c) {
      if (Interrompu()) return;
      const TDebutPage debut = TDebutPage::Courant();
      const std::size_t premier = c * R;
      const std::size_t fin = std::min(premier + R, run->Ressources.size());
      // One grid for the days across a landscape page: one title over them.
      if (m.GrilleUnique && run->Travers) {
        run->X0 = run->Y0 = 0;
        EcrireTitre(AvecPole(S().Commentaire[Slot()].str() + NomPeriode()), 0, m.NX * m.SW,
                    m.TS / 2, 3, 2, m.NX * m.SW);
      }
      for (std::size_t k = 0; k < jours.size(); ++k) {
        if (Interrompu()) return;
        const TOrigine o = PlacerBlocJour(static_cast<std::int32_t>(k), m);
        run->X0 = o.X0;
        run->Y0 = o.Y0;
        run->Jour = jours[k];
        run->Debordements = 0;
        const std::int32_t y = SansBandeEntete()                  ? 0
                                : m.GrilleUnique && run->Travers ? m.HY - m.TS
                                                                 : m.TS / 2;
        EcrireTitre(TitreBlocJour(), run->X0, run->X0 + m.SW, y + run->Y0, 5, 4, m.SW);
        TracerGrille(static_cast<std::int32_t>(premier));
        for (std::size_t n = premier; n < fin; ++n) {
          const TRessourceImprimee& r = run->Ressources[n];
          const std::int32_t bande = static_cast<std::int32_t>(n - premier);
          const bool periode = RendreCourante(r);
          // With one grid for the days, the names go once, on the first.
          if (!m.GrilleUnique || k == 0) EcrireNom(r, bande);
          if (periode) DessinerCoursRessource(r, bande);
          U::LibererPeriodesImprimees();
        }
      }
      FinirPage(c + 1 == pages && dernierGroupe);
      if (ARedessiner()) {
        debut.Restaurer();
        --c;  // the same slice again
      }
    }
  }
}

std::vector<TRessourceImprimee> RessourcesAImprimer() {
  if (PlanningPole) {
    // The pole's teachers in name order, as the pole display lists them.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> rangs;
    if (PoleImprime != 0)
      WinRelationProfPoleDisciplinaire::ParcourirProfesseursDuPole(PoleImprime, [&rangs] {
        const std::uint32_t n = WinProfesseur::Unite().NumeroCourant();
        rangs.emplace_back(WinRessource::RangRessource(TGenreRessource::Professeur, n), n);
        return false;
      });
    std::sort(rangs.begin(), rangs.end());
    std::vector<TRessourceImprimee> l;
    for (const auto& r : rangs) l.push_back({U::GenreProfesseur, r.second});
    return l;
  }
  if (PP::GenrePlanning == 3) {
    // The rows of the courses' planning display, in their order.
    std::vector<TRessourceImprimee> l;
    zem::TRessourcePlanning* store = WinAffPlanning::RessourcesPlanning();
    if (!store) return l;
    const std::uint32_t courant = Xi::NumeroCourant(store);
    for (Xi::Premier(store, 1); Xi::Statut > 0; Xi::Suivant(store, 1))
      l.push_back({store->GenreDonne, store->RessourceDonnee});
    if (courant != 0) Xi::AllerA(store, courant);
    return l;
  }
  const std::uint8_t genre = GenreDuSlot(Slot());
  std::vector<std::uint32_t> r, v;
  U::ListeRessourcesAImprimer(r, v, genre, 0);
  std::vector<TRessourceImprimee> l;
  for (std::size_t i = 0; i < r.size(); ++i)
    l.push_back({i < v.size() && genre != U::GenreSalle && genre != U::GenreProfesseur &&
                         v[i] == U::GenrePartie
                     ? U::GenrePartie
                     : genre,
                 r[i]});
  return l;
}

}  // namespace

std::string TextePole(std::uint32_t Pole) {
  namespace PD = WinPoleDisciplinaire;
  TPoleDisciplinaire p{};
  if (Pole == 0 || !PD::Unite().CopierArticle(Pole, &p)) return {};
  std::string t = p.Libelle.str();
  // A pole whose coordinator was deleted is coordinated by the default
  // teacher, who names nobody.
  if (p.Coordinateur != 0 && p.Coordinateur != WinProfesseur::NumeroProfesseurParDefaut() &&
      WinProfesseur::Unite().Existe(p.Coordinateur))
    t += " - " + Traduction::Traduire("WinPrPlaCoordinateur") + " " +
         WinProfesseur::NomProfesseur(p.Coordinateur);
  return t;
}

Z::TContenusBlocs ContenusDuGenre(std::uint8_t genre) {
  const TypeParametresPlannings& s = S();
  const std::size_t k = Slot();
  const TChampsContenus& f = genre == U::GenreProfesseur ? ChampsProfesseurs
                             : genre == U::GenreSalle    ? ChampsSalles
                                                         : ChampsClasses;
  const auto cache = [&](TChamp c) { return c != nullptr && (s.*c)[k] != 0; };
  Z::TContenusBlocs c;
  c.SansProfesseurs = cache(f.Professeurs);
  c.SansClasses = cache(f.Classes);
  c.SansGroupes = cache(f.Groupes);
  c.SansSalles = cache(f.Salles);
  c.SansMatieres = cache(f.Matieres);
  c.SansPonderations = cache(f.Ponderations);
  c.SansAlternances = cache(f.Alternances);
  c.SansSites = cache(f.Sites);
  c.SansLibellesCours = cache(f.Libelles);
  const bool precision = !cache(f.Precision);
  c.GroupesPrecises = precision && s.GroupePrecise[k] != 0;
  c.PartiesSeules = precision && s.UniquementParties[k] != 0;
  c.NomsCompletsParties = s.SansNomCompletParties[k] == 0;
  // Everything hidden, or everything but the subject, by the kind's own
  // fields.
  bool autres = true;
  for (TChamp champ : {f.Professeurs, f.Classes, f.Groupes, f.Salles, f.Ponderations,
                       f.Alternances, f.Sites, f.Libelles})
    autres = autres && (champ == nullptr || cache(champ));
  c.BlocsVides = autres && c.SansMatieres;
  c.MatiereSeule = autres && !c.SansMatieres;
  return c;
}

std::vector<TGroupePeriode> GroupesDePeriodes(std::uint8_t Genre) {
  const std::size_t k = Slot();
  const bool annee = WinDomaine::SemainesSelectionnees == WinDomaine::AnneeComplete;
  std::vector<TGroupePeriode> groupes;
  if (annee && S().UneGrilleParPeriode[k] != 0 && S().CoursAnnuelsSeulement[k] == 0) {
    // Every period the kind's prints cover, in their pages' order.
    U::RemplirPeriodesImprimees(Genre, 0);
    const std::uint32_t n = U::NombrePeriodesImprimees();
    for (std::uint32_t rang = 1; rang <= n; ++rang)
      if (U::AllerALaPeriodeImprimee(static_cast<std::int32_t>(rang)))
        groupes.push_back({U::TablePeriodesImprimees->Periode,
                           U::TablePeriodesImprimees->Libelle.str()});
    U::LibererPeriodesImprimees();
  }
  if (groupes.empty()) {
    const std::uint32_t p = WinDomaine::PeriodeSelectionnee;
    groupes.push_back({p, p != 0 ? WinPeriode::LibellePeriode(p) : std::string()});
  }
  return groupes;
}

void ExecuterImpression() {
  const TypeParametresPlannings& s = S();
  const std::size_t k = Slot();
  PagesImprimees = 0;
  // A preview the user closed stopped the last run, not this one.
  U::ContinuerApercu = true;
  TRun r;
  TGarde<TRun*> garde(run, &r);
  r.Ressources = variante ? variante->Ressources : RessourcesAImprimer();
  if (r.Ressources.empty()) {
    VclDialogue::AfficherMessage(true, Traduction::Traduire("WinImpressionAucuneDonneeAImprimer"),
                                 Traduction::Traduire("WinImpressionImpressionImpossible"),
                                 gmInformation, BoutonsDeValeur(1u << mdbOk));
    return;
  }
  r.Travers = s.HeuresEnAbscisse[k] != 0;
  if (variante) {
    const std::uint32_t p = WinDomaine::PeriodeSelectionnee;
    r.Groupes = {{p, {}}};
  } else {
    r.Groupes = GroupesDePeriodes(r.Ressources.front().Genre);
  }
  // A base whose only period is the whole year has none to tell apart.
  r.PeriodesImprimees =
      !variante && WinPeriode::NombreDePeriodes() > 1 &&
      (r.Groupes.size() > 1 || WinDomaine::SemainesSelectionnees == WinDomaine::AnneeComplete);
  ZemPrinter().SetOrientation(s.Portrait[k] != 0 ? 0 : 1);
  ZemPrinter().Title = Traduction::Traduire("WinPrPlaImpressiondesplannings");
  U::TypeImpression = 3;
  U::DebuterImpression();
  U::ApercuARedessiner = false;
  // The sizes of the settings, in pixels.
  U::MargeGauche = s.MargeGauche[k];
  U::MargeHaut = s.MargeHaut[k];
  U::MargeDroite = s.MargeDroite[k];
  U::MargeBas = s.MargeBas[k];
  U::HauteurTexte = s.TailleTexte[k];
  U::HauteurTexteMin = s.TailleTexteMin[k];
  U::HauteurNoms = s.TailleNoms[k];
  U::HauteurNomsMin = s.TailleNomsMin[k];
  U::LargeurNoms = s.LargeurTitreLignes[k];
  U::ReductionParMoitie = s.PrioriteVitesse[k] != 0;
  U::AvecDate = s.DateEtHeure[k] != 0;
  U::AvecNumeroPage = s.NumeroPage[k] != 0;
  U::PreparerCanevas();
  U::ConvertirMesuresPage(true);
  const std::string police = s.Police[k].str();
  if (!police.empty())
    Toile().Font.setFamily(QString::fromStdU16String(PagesDeCode::AnsiVersUtf16(police)));
  U::DefinirHauteurPolice(U::HauteurTexte);
  r.HauteurTexte = U::HauteurTexte;
  // The timetable's block writer draws the boxes: its colours and times.
  Z::Valeurs.Couleurs = s.FondGris[k] ? 0 : s.FondCouleur[k] ? 1 : s.TexteCouleur[k] ? 3 : 2;
  Z::Valeurs.Vitesse = s.PrioriteVitesse[k] != 0;
  Z::Valeurs.QueAnneeComplete = s.CoursAnnuelsSeulement[k] != 0;
  Z::Valeurs.UneGrilleParPeriode = s.UneGrilleParPeriode[k] != 0;

  std::vector<std::int32_t> jours;
  const TypeInfosBase& base = WinPreference::InfosBaseCourante();
  for (int d = 1; d <= 7; ++d)
    if (s.Jour(d, k) != 0 && base.JoursOuvres[d - 1] != 0) jours.push_back(d - 1);
  if (variante) jours = {variante->Jour};
  TEntreesMiseEnPage e;
  e.LargeurPage = ZemPrinter().GetPageWidth();
  e.HauteurPage = ZemPrinter().GetPageHeight();
  e.MargeGauche = U::MargeGauche;
  e.MargeHaut = U::MargeHaut;
  e.MargeDroite = U::MargeDroite;
  e.MargeBas = U::MargeBas;
  e.Portrait = s.Portrait[k] != 0;
  e.PlacesEnTravers = r.Travers;
  e.TousJoursSurUnePage =
      (!variante || variante->DisposeeCommeLesJours) && s.TousJoursSurUnePage[k] != 0;
  e.GrilleUnique = s.GrilleUnique[k] != 0;
  e.JoursCoches = static_cast<std::int32_t>(jours.size());
  e.GrillesParPage = s.GrillesParPage[k];
  e.NombreX = s.NombreX[k];
  e.NombreY = s.NombreY[k];
  e.PremierePlace = s.PremierePlace[k];
  e.DernierePlace = s.DernierePlace[k];
  e.RessourcesParGrille = s.RessourcesParGrille[k];
  e.LargeurTitres = U::LargeurNoms;
  e.TailleTexte = U::HauteurTexte;
  e.Diviseur = s.Reserve440[k];
  // The footer is measured on the usable width at the title size of the
  // usable height.
  const TMiseEnPage avant = CalculerMiseEnPage(e, false);
  U::HauteurTitre = e.Portrait ? avant.UH / 49 : avant.UH / 39;
  e.HauteurPied = U::HauteurPiedDePage(avant.UW, s.PiedDePage[k].str());
  MiseEnPage = CalculerMiseEnPage(e, s.HoraireDansCours[k] != 0);
  const TMiseEnPage& m = MiseEnPage;
  U::HauteurTitre = m.TS;
  U::Disposition = static_cast<std::uint8_t>(m.Etat);
  U::PremierePlace = m.PremierePlace;
  U::FinPlaces = m.FinPlaces;
  U::NombrePlaces = m.NP;
  U::SeuilCellule = m.Dixieme;
  U::TailleMinBloc = m.Dixieme;
  U::AvecHorairesBlocs = m.HorairesDansCours && m.NP > 1;
  // The block writer labels the boxes with their times from its own flag.
  Z::Valeurs.HorairesDansBlocs = m.HorairesDansCours;
  U::DecalageHorizontal = m.OX;
  U::DefinirHauteurPolice(U::HauteurTexte);
  Noyau::TraiterMessages();

  if (e.TousJoursSurUnePage && !variante) {
    ImprimerJours(jours);
  } else {
    for (std::size_t j = 0; j < jours.size() && !Interrompu(); ++j) {
      r.Jour = jours[j];
      ImprimerJour(j + 1 == jours.size());
    }
  }
  U::DecalageHorizontal = 0;
  U::TerminerImpression(true, true);
}

void ImprimerPlannings() {
  PagesImprimees = 0;
  // A pole's planning prints the pole's teachers, whatever the display
  // counts; the run says when the pole has none.
  if (!PlanningPole && U::RienAImprimer()) {
    Message("WinPrPlaAucuneDonnee");
    return;
  }
  const std::size_t k = Slot();
  // Always refused: the layout would divide by a negative count of places.
  if (S().DernierePlace[k] < S().PremierePlace[k]) {
    Message("WinPrPlaSaisieParametresIncorrecte");
    return;
  }
  struct TPositions {
    TGardePosition professeur{WinProfesseur::Unite()}, groupe{WinGroupe::Unite()},
        classe{WinClasse::Unite()}, partie{WinPartieDeClasse::Unite()}, salle{WinSalle::Unite()};
  } positions;
  const bool imprimante = Dest().SurImprimante();
  PatieImp::PatienterImpression(
      Traduction::Traduire(imprimante ? "WinPrPlaImpressionEnCours" : "WinPrPlaVeuillezPatienter"),
      [] { ExecuterImpression(); }, !imprimante, !imprimante);
}

void ExecuterVariante(const TVariante& v) {
  TGarde<const TVariante*> garde(variante, &v);
  TGarde<std::uint32_t> fond(Z::FondBlocsVides, v.FondBlocsVides);
  ExecuterImpression();
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
}

}  // namespace zem::WinPrPla
