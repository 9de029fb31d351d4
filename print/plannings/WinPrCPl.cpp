/*
 * Prints or previews the class councils of a session as pages of days against the places of the
 * day. ImprimerPlanningsConseils checks the place range and runs Imprimer, which sets up one TRun
 * that the drawing helpers reach through the run pointer, computes the page geometry, then reads
 * the councils and selects the days. ImprimerPages draws day by day: councils are cut to the
 * printed places, grouped where they overlap, spread over lanes and drawn as boxes. The layout has
 * to come before the days, which need its place range, and the councils must be read before any is
 * drawn.
 */
#include "print/plannings/WinPrCPl.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "framework/DateHeure.h"
#include "framework/Format.h"
#include "framework/Garde.h"
#include "framework/PagesDeCode.h"
#include "framework/Traduction.h"
#include "framework/noyau/Noyau.h"
#include "framework/noyau/VclDialogue.h"
#include "model/UniteTable.h"
#include "model/councils/WinAffSessionConseil.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinSessionConseil.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinRessource.h"
#include "print/framework/ParametresConseilsPlannings.h"
#include "print/framework/PatieImp.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPrUt2.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/WinPrUtlBlocs.h"
#include "print/framework/WinPrUtlContenus.h"
#include "print/framework/vclprint.h"
#include "store/Traces.h"
#include "store/Xi.h"

namespace zem::WinPrCPl {

// ---------------------------------------------------------------------------
// The page's geometry

TMiseEnPage CalculerMiseEnPage(const TEntreesMiseEnPage& e) {
  TMiseEnPage m;
  // Portrait gives 0 or 1 and landscape 2 or 3; the odd values have the hours across.
  m.Etat = (e.Portrait ? 0 : 2) + (e.HeuresEnAbscisse ? 1 : 0);
  m.PremierePlace = e.PremierePlace;
  // The end is excluded: printed places 2 to 6 give FinPlaces 7 and NombrePlaces 5. The count is
  // held to at least 1 because the cell sizes are divided by it.
  m.FinPlaces = e.DernierePlace + 1;
  m.NombrePlaces = std::max(m.FinPlaces - m.PremierePlace, 1);
  m.JoursParPage = std::max(e.JoursParPage, 1);
  m.L = e.LargeurLegendes;
  // The area left inside the margins. Only the height gives up room to the footer, so W is already
  // final in a layout computed without it.
  m.W = e.LargeurPage - e.MargeGauche - e.MargeDroite;
  m.H = e.HauteurPage - e.MargeHaut - e.MargeBas - e.HauteurPied;
  const std::int32_t H = m.H, W = m.W;
  m.T = e.Portrait ? H / 49 : H / 34;
  m.YEnteteLigne = H / 10;
  m.GT = H / 8;
  if (m.HeuresEnTravers()) {
    m.GL = m.L;
    m.LX = m.L / 10;
    m.CW = (W - m.L) / m.NombrePlaces;
    // The far edges are rebuilt from the truncated cell size so the last line falls on a cell
    // boundary: W 1000, L 100 and 7 places give CW 128 and GR 996, not 1000.
    m.GR = m.CW * m.NombrePlaces + m.L;
    m.RH = (H - H / 8) / m.JoursParPage;
    m.GB = m.RH * m.JoursParPage + H / 8;
    // The extent of one day across the hours axis, which the lanes of overlapping councils share;
    // here a row's height, in the other layout a column's width.
    m.Bande = m.RH;
  } else {
    m.GL = W / 26;
    m.LX = 0;
    m.CW = (W - W / 26) / m.JoursParPage;
    m.GR = m.CW * m.JoursParPage + W / 26;
    m.RH = (H - H / 8) / m.NombrePlaces;
    m.GB = m.RH * m.NombrePlaces + H / 8;
    m.Bande = m.CW;
  }
  m.EpaisseurMin = m.Bande / std::max(e.Diviseur, 1);
  // A single printed place counts as times inside the councils, which makes Grille take its
  // EcrireBornesJournee branch; Horaires then writes nothing for it.
  m.HorairesDansConseils = e.HoraireDansConseil || m.NombrePlaces == 1;
  // The first title starts at T and is at most T high, so the second begins right below it in
  // landscape and half a title lower in portrait.
  m.YTitre2 = e.Portrait ? 5 * m.T / 2 : 2 * m.T;
  m.XLimiteEntete = m.GR - W / 5;
  return m;
}

// ---------------------------------------------------------------------------
// The days printed

namespace {

// A date's day, whatever its time.
std::int64_t JourDe(TDateTime d) { return static_cast<std::int64_t>(std::floor(d)); }

// No base works on no day of the week: beyond a year of days no worked
// day will come.
constexpr std::int64_t JoursCherchesMax = 366 * 2;

}  // namespace

// Gives a date its worked-day index in the session, the start date being 0. With weekends off and
// a session starting on a Monday, that week's Friday gives 4, Saturday also 4 and the next Monday
// 5. A date before the start gives 0, and without Ouvre every day counts.
std::int32_t JoursOuvresDepuisDebut(const TEntreesJours& e, TDateTime Date) {
  std::int32_t n = 0;
  const std::int64_t fin = JourDe(Date);
  for (std::int64_t j = JourDe(e.DebutSession) + 1; j <= fin; ++j)
    if (!e.Ouvre || e.Ouvre(static_cast<TDateTime>(j))) ++n;
  return n;
}

// Moves on from PremiereDate by that many worked days: from a Friday, 1 gives Monday when weekends
// are off. An offset of 0 returns PremiereDate itself, untested.
TDateTime DateDuDecalage(const TEntreesJours& e, std::uint32_t Decalage) {
  std::int64_t j = JourDe(e.PremiereDate);
  std::uint32_t comptes = 0;
  // The step limit ends the search when Ouvre accepts no day; adding Decalage keeps a large offset
  // from being cut short on a calendar of worked days.
  for (std::int64_t pas = 0; comptes < Decalage && pas < JoursCherchesMax + Decalage; ++pas) {
    ++j;
    if (!e.Ouvre || e.Ouvre(static_cast<TDateTime>(j))) ++comptes;
  }
  return static_cast<TDateTime>(j);
}

std::vector<TJourPlanning> JoursAImprimer(const TEntreesJours& e,
                                          const std::vector<TConseilSession>& Conseils) {
  // Keyed by worked-day offset from PremiereDate, so the days come out in date order and a day
  // asked for twice is created once.
  std::map<std::uint32_t, TJourPlanning> jours;
  const auto jour = [&](std::uint32_t d) -> TJourPlanning& {
    auto it = jours.find(d);
    if (it == jours.end())
      it = jours.emplace(d, TJourPlanning{d, DateDuDecalage(e, d), {}}).first;
    return it->second;
  };
  // Council places count from the start of the session and printed days from PremiereDate; premier
  // is the shift between the two.
  const std::int32_t premier = JoursOuvresDepuisDebut(e, e.PremiereDate);
  const std::int32_t dernier = JoursOuvresDepuisDebut(e, e.DerniereDate);
  // Creates every day of the period up front; without the option, a day exists only once a council
  // to draw falls on it.
  if (e.AvecJoursSansConseil)
    for (std::int32_t d = 0; d <= dernier - premier; ++d) jour(static_cast<std::uint32_t>(d));
  const std::int32_t P = std::max(e.DureeParJour, 1);
  for (const TConseilSession& c : Conseils) {
    if (!c.EstPlace || c.Place < 0) continue;
    // With 10 places a day, Place 37 and Duree 4 give day 3 and the span 7 to 11, end excluded. If
    // places 8 and 9 are printed, 7 < 10 and 11 > 8, so the council is kept.
    const std::int32_t indice = c.Place / P;
    if (indice < premier || indice > dernier) continue;
    // Every council that meets the printed places is drawn, cut to them:
    // one that starts before them and ends after them as well.
    const std::int32_t s = c.Place % P, f = s + c.Duree;
    if (!(s < e.FinPlaces && f > e.PremierePlace)) continue;
    std::vector<std::uint32_t>& cours = jour(static_cast<std::uint32_t>(indice - premier)).Cours;
    // Inserted in order and once, so a course listed twice is still drawn once.
    const auto it = std::lower_bound(cours.begin(), cours.end(), c.Cours);
    if (it == cours.end() || *it != c.Cours) cours.insert(it, c.Cours);
  }
  std::vector<TJourPlanning> r;
  r.reserve(jours.size());
  for (auto& [d, j] : jours) r.push_back(std::move(j));
  return r;
}

// ---------------------------------------------------------------------------
// A day's councils

bool CouperAuxPlaces(std::int32_t Place, std::int32_t Duree, std::int32_t DureeParJour,
                     std::int32_t Premiere, std::int32_t Fin, TElementJour& Element) {
  // Element.Place remains a place of the session: with 10 places a day, Place 22, Duree 6 and
  // printed places 3 to 6 (Fin 7) give Place 23 and Longueur 4. Element.Cours is left to the
  // caller, and when the result is false nothing is written.
  const std::int32_t P = std::max(DureeParJour, 1);
  const std::int32_t s = Place % P, f = s + Duree;
  if (f <= Premiere || s >= Fin) return false;
  // Cut at both ends: a council over the whole printed range keeps that
  // range, not its own length from the first printed place.
  const std::int32_t debut = std::max(s, Premiere), fin = std::min(f, Fin);
  Element.Place = Place + (debut - s);
  Element.Longueur = fin - debut;
  return true;
}

std::vector<TGroupeConseils> Regrouper(std::vector<TElementJour> Elements,
                                       std::int32_t PlacesDansSession, std::int32_t DureeParJour,
                                       bool HorairesDiscontinus) {
  // The grouping relies on ascending starts: an element can then overlap only the last group
  // formed, so extending that group never makes it run into another.
  std::stable_sort(Elements.begin(), Elements.end(), [](const TElementJour& a, const TElementJour& b) {
    return a.Place != b.Place ? a.Place < b.Place : a.Cours < b.Cours;
  });
  std::vector<TGroupeConseils> groupes;
  for (const TElementJour& e : Elements) {
    const std::int32_t fin = e.Place + e.Longueur;
    auto g = std::find_if(groupes.begin(), groupes.end(), [&](const TGroupeConseils& h) {
      // Both comparisons are strict: [0, 3) and [2, 5) join into [0, 5), while [5, 6) only touches
      // that group and opens its own.
      return e.Place < h.Debut + h.Longueur && h.Debut < fin;
    });
    if (g != groupes.end()) {
      const std::int32_t debut = std::min(g->Debut, e.Place);
      g->Longueur = std::max(g->Debut + g->Longueur, fin) - debut;
      g->Debut = debut;
      const auto it = std::lower_bound(g->Cours.begin(), g->Cours.end(), e.Cours);
      if (it == g->Cours.end() || *it != e.Cours) g->Cours.insert(it, e.Cours);
    } else if (fin <= PlacesDansSession) {
      // Reached only by a council that overlaps no group; one ending past the session's last place
      // opens none and is left out.
      groupes.push_back({e.Place, e.Longueur, true, {e.Cours}});
    }
  }
  const std::int32_t P = std::max(DureeParJour, 1);
  for (TGroupeConseils& g : groupes) {
    const std::int32_t fin = g.Debut + g.Longueur;
    // Where another group starts at this end, or the day ends there, the end time is kept only if
    // times are discontinuous, since otherwise the same time would be given twice.
    const bool suivi = std::any_of(groupes.begin(), groupes.end(),
                                   [&](const TGroupeConseils& h) { return h.Debut == fin; });
    if (suivi || fin % P == 0) g.HoraireFin = HorairesDiscontinus;
  }
  return groupes;
}

void RepartirEnCouloirs(std::vector<TConseilPlace>& Conseils, std::int32_t DureeParJour,
                        bool HorairesDiscontinus) {
  // A council alone keeps the lane and the times its caller set.
  if (Conseils.size() < 2) return;
  // Lanes are handed out in this order, week 0 first, then 1, then 2, and it also decides which of
  // several councils starting together keeps its start time.
  std::stable_sort(Conseils.begin(), Conseils.end(), [](const TConseilPlace& a, const TConseilPlace& b) {
    if (a.Semaine != b.Semaine) return a.Semaine < b.Semaine;
    if (a.Place != b.Place) return a.Place < b.Place;
    return a.Longueur < b.Longueur;
  });
  // The grid holds every half-place of the session's day, and as many lanes
  // as councils (each takes one at most).
  const std::int32_t P = std::max(DureeParJour, 1);
  // Half-places give even a one-place council an inside: place 2 covers half-places 4 to 6, and 5
  // belongs to it alone.
  const std::size_t demi = static_cast<std::size_t>(2 * P + 1);
  std::vector<std::vector<bool>> grille(Conseils.size(), std::vector<bool>(demi, false));
  const auto libre = [&](std::size_t k, std::int32_t s, std::int32_t n) {
    // Only the inside is tested, while a placed council also marks its two ends, so councils that
    // merely touch can share a lane: one over [2, 4) marks 4 to 8, and one over [4, 6) tests 9 to
    // 11. The week is not looked at, so councils of weeks A and B at the same place get separate
    // lanes.
    for (std::int32_t c = 2 * s + 1; c <= 2 * (s + n) - 1; ++c)
      if (c >= 0 && static_cast<std::size_t>(c) < demi && grille[k][static_cast<std::size_t>(c)])
        return false;
    return true;
  };
  std::int32_t couloirs = 1;
  for (TConseilPlace& c : Conseils) {
    const std::int32_t s = c.Place % P, n = std::max(c.Longueur, 0);
    // The last lane is taken without a test. Each council uses one lane and there are as many
    // lanes as councils, so a free one is found by then at the latest.
    std::size_t k = 0;
    while (k + 1 < grille.size() && !libre(k, s, n)) ++k;
    for (std::int32_t m = 2 * s; m <= 2 * (s + n); ++m)
      if (m >= 0 && static_cast<std::size_t>(m) < demi) grille[k][static_cast<std::size_t>(m)] = true;
    c.Couloir = static_cast<std::int32_t>(k) + 1;
    couloirs = std::max(couloirs, c.Couloir);
  }
  for (TConseilPlace& c : Conseils) {
    c.Couloirs = couloirs;
    c.Largeur = 1;
    const std::int32_t s = c.Place % P, n = std::max(c.Longueur, 0);
    // Widens a council over the free lanes after its own; Couloir is 1-based and thus the index of
    // the next lane. With councils over [0, 5), [1, 2), [1, 2) and [3, 4), the last sits in lane 2
    // of 3 and gets width 2. Nothing needs marking: of two overlapping councils, the one in the
    // lower lane is stopped by the other.
    for (auto k = static_cast<std::size_t>(c.Couloir); k < static_cast<std::size_t>(couloirs) && libre(k, s, n);
         ++k)
      ++c.Largeur;
  }
  // Times shown once where councils start or end together.
  for (std::size_t i = 1; i < Conseils.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (Conseils[j].Place == Conseils[i].Place) {
        // The first council in sort order keeps its start time; later ones with the same start
        // show theirs only if times are discontinuous.
        Conseils[i].HoraireDebut = HorairesDiscontinus;
        break;
      }
  // Indices are sorted instead of the councils, which keep their drawing order. Among councils
  // ending together, the one in the lowest lane comes first and keeps its end time.
  std::vector<std::size_t> ordre(Conseils.size());
  for (std::size_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
  std::stable_sort(ordre.begin(), ordre.end(), [&](std::size_t a, std::size_t b) {
    const TConseilPlace &x = Conseils[a], &y = Conseils[b];
    if (x.DistanceFin != y.DistanceFin) return x.DistanceFin < y.DistanceFin;
    if (x.Couloir != y.Couloir) return x.Couloir < y.Couloir;
    // The group's length less the council's.
    return x.DistanceDebut + x.DistanceFin < y.DistanceDebut + y.DistanceFin;
  });
  for (std::size_t i = 1; i < ordre.size(); ++i) {
    TConseilPlace& c = Conseils[ordre[i]];
    for (std::size_t j = 0; j < i; ++j)
      if (const TConseilPlace& d = Conseils[ordre[j]]; d.Place + d.Longueur == c.Place + c.Longueur) {
        c.HoraireFin = HorairesDiscontinus;
        break;
      }
  }
  for (TConseilPlace& c : Conseils)
    if (std::any_of(Conseils.begin(), Conseils.end(),
                    [&](const TConseilPlace& d) { return d.Place == c.Place + c.Longueur; }))
      c.HoraireFin = HorairesDiscontinus;
}

TRectangle RectangleConseil(const TMiseEnPage& m, std::int32_t Rang, const TConseilPlace& c,
                            std::int32_t DureeParJour) {
  const std::int32_t P = std::max(DureeParJour, 1);
  // Positions along the hours axis, counted from the first printed place: with 10 places a day and
  // PremierePlace 2, Place 25 and Longueur 3 give a = 3 and b = 6.
  const std::int32_t a = c.Place % P - m.PremierePlace, b = a + c.Longueur;
  const bool travers = m.HeuresEnTravers();
  const std::int32_t pas = travers ? m.CW : m.RH;
  const std::int32_t origine = travers ? m.GL : m.GT;
  // Start of the day's band on the axis across the hours.
  const std::int32_t o = (travers ? m.GT : m.GL) + Rang * (travers ? m.RH : m.CW);
  // In 64 bits because the band is multiplied by a lane number before the division.
  const std::int64_t e = m.Bande;
  const std::int64_t N = std::max(c.Couloirs, 1), L = std::clamp<std::int64_t>(c.Couloir, 1, N);
  // One edge is rounded from the band's start and the other from its end, so the last lane reaches
  // the band's edge exactly. A band of 100 with 3 lanes gives 0 to 34, 33 to 67 and 66 to 100.
  std::int64_t bas = o + e * (L - 1) / N;
  std::int64_t haut = o + e - e * (N - L) / N;
  haut = bas + (haut - bas) * std::max(c.Largeur, 1);
  // Alone in its band, a council of week A takes the first half and one of week B the second: 0 to
  // 50 and 50 to 100 in a band of 100.
  if (N == 1 && c.Semaine == 0) haut = bas + (haut - bas) / 2;
  if (N == 1 && c.Semaine == 1) bas = bas + (haut - bas) / 2;
  TRectangle r;
  const auto long1 = origine + a * pas, long2 = origine + b * pas;
  if (travers) {
    r = {long1, static_cast<std::int32_t>(bas), long2, static_cast<std::int32_t>(haut)};
  } else {
    r = {static_cast<std::int32_t>(bas), long1, static_cast<std::int32_t>(haut), long2};
  }
  return r;
}

// ---------------------------------------------------------------------------
// The titles

std::string SecondTitre(const std::string& Libelle, TDateTime Premiere, TDateTime Derniere) {
  const std::string d1 = FormatDateTime("dddd d mmmm", Premiere);
  // Compared by day, so two dates that differ only in their time still give the title with one
  // date.
  if (JourDe(Premiere) == JourDe(Derniere)) return Libelle + "  (" + d1 + ")";
  // The brackets open before "Du" and close after the last date.
  return Libelle + "  (" + Traduction::Traduire("WinPrCplDu") + " " + d1 + " " +
         Traduction::Traduire("WinPrCplAu") + " " + FormatDateTime("dddd d mmmm", Derniere) + ")";
}

// ---------------------------------------------------------------------------
// The run

namespace {

namespace U = WinPrUtl;
namespace C = ParametresConseilsPlannings;

const Traduction::TTexte Textes[] = {
    {"WinPrCplSaisieParametresIncorrecte",
     "Les paramètres d'impression sont incorrects : la dernière heure imprimée précède la première."},
    {"WinPrCplImpressionEnCours", "Impression du planning des conseils en cours..."},
    {"WinPrCplVeuillezPatienter", "Veuillez patienter..."},
    {"WinPrCplImpressiondesPlannings", "Impression du planning des conseils de classe"},
    {"WinPrCplDu", "Du"},
    {"WinPrCplAu", "au"},
};

// Colours hold blue in the high byte and red in the low one, as the yellow below shows.
constexpr std::uint32_t Blanc = 0xFFFFFF, Noir = 0;
// The pale yellow of the councils' grey background (red 255, green 255,
// blue 175).
constexpr std::uint32_t FondSurConseil = 0xAFFFFF;
// A council without a colour of its own keeps the system's button face.
constexpr std::uint32_t FaceBouton = 0xF0F0F0;

const TypeParametresConseilsPlannings& S() { return C::Parametres; }
TZemPrinterCanvas& Toile() { return ZemPrinter().GetCanvas(); }
TZemCanvasDestination& Dest() { return ZemCanvasDestination(); }

// What the run reads of a council, by its course.
struct TConseilLu {
  std::uint32_t Conseil = 0;
  TConseilDeClasse Article{};
  TCours Cours{};
};

struct TRun {
  TSessionConseil Session{};
  TMiseEnPage M;
  TEntreesJours Jours;
  std::map<std::uint32_t, TConseilLu> Conseils;
  bool Discontinus = false;
  std::int32_t NumeroPage = 0;
  std::int32_t HauteurTexte = 0;
};
// Points to the TRun on Imprimer's stack. The helpers below read it without a null test, so they
// may be called only while Imprimer runs.
TRun* run = nullptr;

// Held to at least 1, since places are divided by it to find their position in the day.
std::int32_t DureeJour() { return std::max(run->Session.DureeParJour, 1); }

bool Interrompu() {
  // Two ways to stop: the waiting window was interrupted or, when not on the printer,
  // ContinuerApercu was turned off.
  TFenetrePatience* p = PatieImp::PatienceCourante();
  return (p && p->EstInterrompu()) || (!Dest().SurImprimante() && !U::ContinuerApercu);
}

// The session's times break somewhere in the printed places: a place ends
// at another time than the next one starts.
bool HorairesDiscontinus(std::int32_t premiere, std::int32_t fin) {
  // For example, a place ending at 10:00 followed by one starting at 10:10 gives true. A single
  // printed place has no successor to compare and gives false.
  for (std::int32_t p = premiere; p + 1 < fin; ++p) {
    std::string finP, debutS;
    WinPrUt2::HoraireSession(p, true, finP);
    WinPrUt2::HoraireSession(p + 1, false, debutS);
    if (finP != debutS) return true;
  }
  return false;
}

// A value with anything in its top byte is not taken as a plain colour and prints as FaceBouton;
// 0x0000FF is returned unchanged.
std::uint32_t CouleurImprimee(std::uint32_t c) { return (c & 0xFF000000u) != 0 ? FaceBouton : c; }

// A text bold, from that height down by one until it is no wider than the
// width (and no taller than the height limit, when one is given), never
// below 1; at 1 a text still too wide is cut.
void AjusterTexte(std::string& texte, std::int32_t hauteur, std::int32_t largeur,
                  std::int32_t hauteurMax = 0) {
  // The font is left at the height found, so the caller can measure and write the text at once and
  // then has to set the usual height again. The text itself may come back shortened.
  std::int32_t h = std::max(hauteur, 1);
  U::DefinirHauteurPolice(h);
  while (h > 1 && (Dest().TextWidth(texte) > largeur ||
                   (hauteurMax > 0 && Dest().TextHeight(texte) > hauteurMax)))
    U::DefinirHauteurPolice(--h);
  if (Dest().TextWidth(texte) > largeur) U::TronquerALaLargeur(texte, std::max(largeur, 1));
}

void Titres(std::size_t premier, const std::vector<TJourPlanning>& jours) {
  const TMiseEnPage& m = run->M;
  // The last page may be short: with 12 days, 5 per page and premier 10, the last day titled is
  // 11, not 14.
  const std::size_t dernier =
      std::min(premier + static_cast<std::size_t>(m.JoursParPage) - 1, jours.size() - 1);
  Toile().Font.setBold(true);
  const auto ecrire = [&](std::string texte, std::int32_t y) {
    // The lambda takes the text by value because fitting it may cut it. Centring is measured after
    // the fit, on the final width.
    AjusterTexte(texte, m.T, m.GR);
    U::EcrireTexte(std::max((m.GR - Dest().TextWidth(texte)) / 2, 0), y, texte);
  };
  ecrire(S().Commentaire.str(), m.T);
  ecrire(SecondTitre(run->Session.Libelle.str(), jours[premier].Date, jours[dernier].Date),
         m.YTitre2);
  Toile().Font.setBold(false);
  U::DefinirHauteurPolice(run->HauteurTexte);
}

void Grille() {
  const TMiseEnPage& m = run->M;
  const bool travers = m.HeuresEnTravers();
  // The white background goes down first, so the times, the frame and the day lines drawn
  // afterwards stay visible.
  Toile().BrushColor = Blanc;
  Toile().BrushClear = false;
  U::TracerRectangle(m.GL, m.GT, m.GR, m.GB);
  Toile().BrushClear = true;
  const std::int32_t origine = travers ? m.GL : m.GT;
  // The axis carries one kind of label: the day's bounds when times go inside the councils, else
  // the times of places, else the hours.
  if (m.HorairesDansConseils)
    WinPrUt2::EcrireBornesJournee(travers, origine);
  else if (S().HoraireSurGrille != 0)
    WinPrUt2::EcrireHorairesPlaces(travers, origine);
  else
    WinPrUt2::EcrireHeures(true, travers, origine);
  Toile().Font.setBold(false);
  Toile().Font.setUnderline(false);
  U::DefinirHauteurPolice(run->HauteurTexte);
  U::TracerCadre(m.GL, m.GT, m.GR, m.GB);
  // Starts at 1, as the frame already gives the outer lines.
  for (std::int32_t k = 1; k < m.JoursParPage; ++k) {
    if (travers) {
      U::DeplacerA(m.GL, m.GT + k * m.RH);
      U::TracerLigneVers(m.GR, m.GT + k * m.RH);
    } else {
      U::DeplacerA(m.GL + k * m.CW, m.GT);
      U::TracerLigneVers(m.GL + k * m.CW, m.GB);
    }
  }
}

void LibelleJour(const TJourPlanning& j, std::int32_t rang) {
  const TMiseEnPage& m = run->M;
  std::string texte = FormatDateTime("ddd d mmm", j.Date);
  Toile().Font.setBold(true);
  if (m.HeuresEnTravers()) {
    // One text height is kept free in the legend column; in a column no wider than that, the day
    // is not written.
    if (m.L > run->HauteurTexte) {
      const std::int32_t largeur = m.L - run->HauteurTexte;
      AjusterTexte(texte, U::HauteurNoms, largeur, m.RH);
      const std::int32_t y = m.GT + rang * m.RH + std::max((m.RH - Dest().TextHeight(texte)) / 2, 0);
      U::EcrireTexte(m.LX + std::max((largeur - Dest().TextWidth(texte)) / 2, 0), y, texte);
    }
  } else {
    // The label may fill four fifths of the column and the height between the heading line and the
    // grid, so neighbouring days do not run together.
    AjusterTexte(texte, U::HauteurNoms, m.CW * 4 / 5, std::max(m.GT - m.YEnteteLigne, 1));
    U::EcrireTexte(m.GL + rang * m.CW + std::max((m.CW - Dest().TextWidth(texte)) / 2, 0),
                   m.YEnteteLigne, texte);
  }
  Toile().Font.setBold(false);
  U::DefinirHauteurPolice(run->HauteurTexte);
}

// The fill of a council's box and its text's colour.
struct TCouleurs {
  std::uint32_t Fond = Blanc, Texte = Noir;
};
TCouleurs Couleurs(const TConseilLu& k) {
  const TypeParametresConseilsPlannings& s = S();
  const std::uint32_t c = CouleurImprimee(k.Article.CouleurConseil);
  // The options are tried in this order, so a coloured background wins over coloured text, and
  // that over the grey background. With none ticked the box is white with black text.
  if (s.FondCouleur) return {c, U::CouleurTexteContrastee(c)};
  if (s.TexteCouleur) return {Blanc, c};
  if (s.FondGris) return {FondSurConseil, Noir};
  return {};
}

void Remplir(const TRectangle& r, const TCouleurs& c) {
  // BrushClear is turned off for the fill alone and set back afterwards, the state the other
  // drawing functions leave behind.
  Toile().BrushColor = c.Fond;
  Toile().BrushClear = false;
  Dest().FillRect(U::RectanglePage(r.X1, r.Y1, r.X2, r.Y2));
  Toile().BrushClear = true;
}

std::uint32_t RangDansLesNoms(TGenreRessource g, std::uint32_t numero) {
  // 0 stands for no table or no resource, and callers then leave the entry out.
  void* table = WinRessource::TableRessource(g);
  if (!table || numero == 0) return 0;
  return Xi::RangDe(table, numero, WinRessource::IndexDesNomsRessource(g));
}

// The framework's entry of a council: its class first, its chairperson,
// its rooms, and the council itself when its marks close on a date.
void PreparerContenu(const TConseilLu& k, std::uint8_t semaine) {
  // The tables are made for one council and hold one day entry and one content entry, which the
  // measuring and writing functions of DessinerConseil work from.
  U::CreerContenusBlocs();
  U::CreerBlocsJour();
  if (!U::TableContenusBlocs || !U::TableBlocsJour) return;
  U::TBlocJour b{};
  Traces::InitialiserListe(b.Absents);
  Traces::InitialiserListe(b.Remplacements);
  b.Cours = k.Article.Cours;
  b.Debut = k.Cours.Place;
  b.Longueur = k.Cours.Duree;
  // Any week value above 1 is brought to 2.
  b.Alternance = semaine <= 1 ? semaine : 2;
  b.Genre = 1;
  *U::TableBlocsJour = b;
  Xi::Inserer(U::TableBlocsJour);
  U::TContenuBloc c{};
  for (TListeNumeros& l : c.Autres) Traces::InitialiserListe(l);
  c.Debut = k.Cours.Place;
  c.Longueur = k.Cours.Duree;
  c.GenrePrincipal = U::GenreClasse;
  const std::uint32_t classe = WinConseilDeClasse::ClasseDuConseil(k.Conseil);
  c.RessourcePrincipale = RangDansLesNoms(TGenreRessource::Classe, classe);
  c.AfficherPrincipale = c.RessourcePrincipale != 0;
  // The chairperson travels in the field for the subject, and Ponderation carries the council's
  // number, or 0 when its marks have no closing date.
  c.Matiere = k.Cours.PresidentConseil;
  c.Ponderation = k.Article.ClotureNotes != 0 ? k.Conseil : 0;
  // Rooms are stored by their rank in the name index and inserted in order, so they are held
  // sorted by name; a room without a rank is left out.
  for (std::uint32_t lien : WinRelationCoursRessource::RelationsDuCours(k.Article.Cours, U::GenreSalle)) {
    const TRelationCoursRessource* r = WinRelationCoursRessource::Unite().Vue().Si(lien);
    if (r)
      if (const std::uint32_t rang = RangDansLesNoms(TGenreRessource::Salle, r->Ressource))
        Traces::InsererTrie(rang, c.Autres[U::GenreSalle]);
  }
  c.Semaine = b.Alternance;
  c.GenreBloc = 1;
  *U::TableContenusBlocs = c;
  // If the insertion fails, no entry holds these lists, so they are freed here.
  if (!Xi::Inserer(U::TableContenusBlocs))
    for (TListeNumeros& l : c.Autres) Traces::LibererListe(l);
}

void LibererContenu() {
  // Has to follow each PreparerContenu once the council is written, as the next council creates
  // the tables again.
  U::LibererContenusBlocs();
  U::LibererBlocsJour();
}

// The times of a council inside its box: its start at the top-left corner,
// its end at the other end of the box, where the grid's own axis does not
// already say them.
void Horaires(const TConseilPlace& c, const TRectangle& r) {
  const TMiseEnPage& m = run->M;
  if (!m.HorairesDansConseils || m.NombrePlaces <= 1) return;
  const std::int32_t P = DureeJour();
  const std::int32_t s = c.Place % P, v = s + c.Longueur;
  std::string debut, fin;
  // A council starting at the first printed place, or ending at the last, gets no time there,
  // because the grid already writes the day's bounds.
  if (c.HoraireDebut && s != m.PremierePlace) WinPrUt2::HoraireSession(s, false, debut);
  if (c.HoraireFin && v != m.FinPlaces) {
    if (run->Discontinus && !m.HeuresEnTravers())
      WinPrUt2::HoraireSession(v - 1, true, fin);
    else
      WinPrUt2::HoraireSession(v, false, fin);
  }
  if (debut.empty() && fin.empty()) return;
  const std::int32_t largeur = std::max(r.X2 - r.X1, 1);
  std::int32_t h = std::max(run->HauteurTexte + 2, 2);
  U::DefinirHauteurPolice(h);
  // With the hours across, both times stand on the same edge and must fit side by side; otherwise
  // they sit on opposite edges and only the start is measured. Each text counts one text height of
  // spacing.
  const auto besoin = [&] {
    std::int32_t l = 0;
    if (!debut.empty()) l += Dest().TextWidth(debut) + h;
    if (m.HeuresEnTravers() && !fin.empty()) l += Dest().TextWidth(fin) + h;
    return l;
  };
  while (h > 2 && besoin() > largeur) U::DefinirHauteurPolice(h -= 2);
  if (!debut.empty()) U::EcrireEtiquette(debut, r.X1, r.Y1);
  if (!fin.empty()) {
    if (m.HeuresEnTravers()) {
      // No end time is written at the grid's top right corner with the hours across, nor at its
      // bottom left corner with the hours down.
      if (!(r.X2 == m.GR && r.Y1 == m.GT)) U::EcrireEtiquetteAGauche(fin, r.X2, r.Y1);
    } else if (!(r.X1 == m.GL && r.Y2 == m.GB)) {
      if (run->Discontinus)
        U::EcrireEtiquetteAuDessus(fin, r.X1, r.Y2);
      else
        U::EcrireEtiquette(fin, r.X1, r.Y2);
    }
  }
  U::DefinirHauteurPolice(run->HauteurTexte);
}

// The week of a council of one week of two, on its box's edge.
void Semaine(const TConseilPlace& c, const TRectangle& r) {
  // Week 2 needs no mark; 0 takes the name of week A and 1 that of week B. A base without such a
  // name gets no label.
  if (c.Semaine == 2) return;
  const TypeInfosBase& base = WinPreference::InfosBaseCourante();
  std::string texte = c.Semaine == 0 ? base.NomSemaineA.str() : c.Semaine == 1 ? base.NomSemaineB.str() : "";
  if (texte.empty()) return;
  Toile().Font.setBold(true);
  U::DefinirHauteurPolice(run->HauteurTexte);
  U::ReduirePoliceALaLargeur(texte, std::max(r.X2 - r.X1, 1));
  const std::int32_t l = Dest().TextWidth(texte);
  if (run->M.HeuresEnTravers())
    U::EcrireEtiquette(texte, r.X1 + std::max((r.X2 - r.X1 - l) / 2, 0), r.Y1);
  else
    U::EcrireEtiquetteAGauche(texte, r.X2, r.Y1);
  Toile().Font.setBold(false);
  U::DefinirHauteurPolice(run->HauteurTexte);
}

void DessinerConseil(const TConseilPlace& c, std::int32_t rang) {
  const auto it = run->Conseils.find(c.Cours);
  if (it == run->Conseils.end()) return;
  const TConseilLu& k = it->second;
  const TRectangle r = RectangleConseil(run->M, rang, c, DureeJour());
  const TCouleurs couleurs = Couleurs(k);
  Remplir(r, couleurs);
  std::int32_t p = ZemPrinter().GetPageWidth() / 500;
  // The inner margin is dropped in small boxes to leave room for text: on a page 5000 wide it is
  // 10, and a box narrower or lower than 100 goes without.
  if (r.X2 - r.X1 < 10 * p || r.Y2 - r.Y1 < 10 * p) p = 0;
  const std::int32_t x1 = r.X1 + p, x2 = r.X2 - p, y1 = r.Y1 + p, y2 = r.Y2 - p;
  PreparerContenu(k, c.Semaine);
  Toile().FontColor = couleurs.Texte;
  // The measuring and writing functions share this global height, so it starts from the run's
  // height for each council and is set back after writing; otherwise one council's reduction would
  // carry over to the next.
  U::HauteurTexte = run->HauteurTexte;
  U::DefinirHauteurPolice(U::HauteurTexte);
  bool reduire = false, unParLigne = true;
  std::int32_t decalage = 0;
  for (;;) {
    // Both flags are reset before each measure, which reports through them whether the text must
    // shrink and whether one item per line fits. The loop stops when the text fits or the minimum
    // height is reached, and the last measure decides the writer used.
    reduire = false;
    unParLigne = true;
    WinPrUt2::MesurerBlocsUnParLigne(x1, x2, y1, reduire, unParLigne, decalage, y2);
    if (!reduire || U::HauteurTexte <= U::HauteurTexteMin) break;
    U::HauteurTexte = U::HauteurSuivante(U::HauteurTexte, U::HauteurTexteMin, U::ReductionParMoitie);
    U::DefinirHauteurPolice(U::HauteurTexte);
  }
  if (unParLigne)
    WinPrUt2::EcrireBlocsUnParLigne(x1, x2, y1, decalage, y2);
  else
    WinPrUt2::EcrireBlocsEnchaines(x1, x2, y1, decalage, y2);
  LibererContenu();
  U::HauteurTexte = run->HauteurTexte;
  Toile().FontColor = Noir;
  // Times, week and frame come after the fill and the contents, so neither covers them.
  Horaires(c, r);
  Semaine(c, r);
  U::TracerCadre(r.X1, r.Y1, r.X2, r.Y2);
  U::DefinirHauteurPolice(run->HauteurTexte);
}

// A group too large for lanes: one box over the group's span and the whole
// band, its number of the run inside; each council fills it in turn.
void DessinerDebordement(const TGroupeConseils& g, std::int32_t rang) {
  // The number runs over the whole print; ImprimerPages sets it back when a page is drawn again,
  // so the same group keeps its number.
  ++Debordements;
  const std::string texte = "(" + std::to_string(Debordements) + ")";
  TConseilPlace tout;
  tout.Place = g.Debut;
  tout.Longueur = g.Longueur;
  const TRectangle r = RectangleConseil(run->M, rang, tout, DureeJour());
  // Every council fills the same rectangle, so the colours left visible are those of the last one,
  // the highest course number of the group.
  for (std::uint32_t cours : g.Cours) {
    const auto it = run->Conseils.find(cours);
    const TCouleurs couleurs = it != run->Conseils.end() ? Couleurs(it->second) : TCouleurs{};
    Remplir(r, couleurs);
    Toile().FontColor = couleurs.Texte;
    U::EcrireTexte(r.X1 + std::max((r.X2 - r.X1 - Dest().TextWidth(texte)) / 2, 0),
                   r.Y1 + std::max((r.Y2 - r.Y1 - Dest().TextHeight(texte)) / 2, 0), texte);
    Toile().FontColor = Noir;
    U::TracerCadre(r.X1, r.Y1, r.X2, r.Y2);
  }
}

void DessinerJour(const TJourPlanning& j, std::int32_t rang) {
  const TMiseEnPage& m = run->M;
  const std::int32_t P = DureeJour();
  std::vector<TElementJour> elements;
  std::map<std::uint32_t, TElementJour> parCours;
  for (std::uint32_t cours : j.Cours) {
    const auto it = run->Conseils.find(cours);
    // Courses not read by LireConseils, and those that are parents of other courses, are not
    // drawn.
    if (it == run->Conseils.end() || it->second.Cours.Parente == WinCours::CoursPereDeFils) continue;
    const TCours& c = it->second.Cours;
    TElementJour e;
    if (!CouperAuxPlaces(c.Place, c.Duree, P, m.PremierePlace, m.FinPlaces, e)) continue;
    // Set here because CouperAuxPlaces only fills the place and the length.
    e.Cours = cours;
    elements.push_back(e);
    // Groups carry course numbers only; this map gives back each council's cut place and length.
    parCours[cours] = e;
  }
  for (const TGroupeConseils& g :
       Regrouper(elements, run->Session.PlacesDansSession, P, run->Discontinus)) {
    // Pending messages are handled before the test, so that a stop request can take effect between
    // two groups.
    Noyau::TraiterMessages();
    if (Interrompu()) return;
    if (g.Cours.size() > SeuilDebordement) {
      DessinerDebordement(g, rang);
      continue;
    }
    std::vector<TConseilPlace> conseils;
    const std::int32_t finGroupe = g.Debut + g.Longueur;
    for (std::uint32_t cours : g.Cours) {
      // Each course of a group passed the lookup above, so neither this access nor the one to
      // run->Conseils below creates an entry.
      const TElementJour& e = parCours[cours];
      TConseilPlace c;
      c.Cours = cours;
      c.Place = e.Place;
      c.Longueur = e.Longueur;
      c.Semaine = run->Conseils[cours].Cours.Periode;
      // Provisional lanes, one per council. RepartirEnCouloirs replaces them when there are
      // several; a council alone stays in lane 1 of 1.
      c.Couloir = static_cast<std::int32_t>(conseils.size()) + 1;
      c.Couloirs = static_cast<std::int32_t>(g.Cours.size());
      // No start time at the beginning of a day: with 10 places a day, Place 30 shows none and
      // Place 31 does.
      c.HoraireDebut = c.Place % P != 0;
      const std::int32_t fin = c.Place + c.Longueur;
      // A council ending with its group follows what Regrouper decided; one ending earlier shows
      // its end unless that is the end of the day.
      c.HoraireFin = fin == finGroupe ? g.HoraireFin : fin % P != 0;
      c.DistanceDebut = c.Place - g.Debut;
      c.DistanceFin = finGroupe - fin;
      conseils.push_back(c);
    }
    RepartirEnCouloirs(conseils, P, run->Discontinus);
    for (const TConseilPlace& c : conseils) DessinerConseil(c, rang);
  }
  Toile().BrushClear = true;
}

void TraitsEpais() {
  const TMiseEnPage& m = run->M;
  // The pen width is saved and put back, as the frames of the following councils are drawn with
  // the same pen.
  const int plume = Toile().PenWidth;
  Toile().PenWidth = 4;
  if (m.HeuresEnTravers()) {
    // Runs to JoursParPage included, which draws the outer lines along with the separators.
    for (std::int32_t k = 0; k <= m.JoursParPage; ++k) {
      U::DeplacerA(m.LX, m.GT + k * m.RH);
      U::TracerLigneVers(m.GR, m.GT + k * m.RH);
    }
    for (std::int32_t x : {m.LX, m.GR}) {
      U::DeplacerA(x, m.GT);
      U::TracerLigneVers(x, m.GB);
    }
  } else {
    for (std::int32_t k = 0; k <= m.JoursParPage; ++k) {
      U::DeplacerA(m.GL + k * m.CW, m.GT);
      U::TracerLigneVers(m.GL + k * m.CW, m.GB);
    }
    for (std::int32_t y : {m.GT, m.GB}) {
      U::DeplacerA(m.GL, y);
      U::TracerLigneVers(m.GR, y);
    }
  }
  Toile().PenWidth = plume;
}

void ImprimerPages(const std::vector<TJourPlanning>& jours) {
  const std::int32_t parPage = run->M.JoursParPage;
  // The counters as they stood when the page began, needed to draw that page a second time with
  // the same numbers.
  struct TDebut {
    std::int32_t NumeroPage, Pages, Debordements;
  } debut{run->NumeroPage, PagesImprimees, Debordements};
  std::int64_t premierDeLaPage = 0;
  for (std::int64_t n = 0; n < static_cast<std::int64_t>(jours.size()); ++n) {
    Noyau::TraiterMessages();
    // Stopping here leaves the page under way unfinished and uncounted in PagesImprimees.
    if (Interrompu()) return;
    const auto rang = static_cast<std::int32_t>(n % parPage);
    if (rang == 0) {
      premierDeLaPage = n;
      debut = {run->NumeroPage, PagesImprimees, Debordements};
      Titres(static_cast<std::size_t>(n), jours);
      Grille();
    }
    const TJourPlanning& j = jours[static_cast<std::size_t>(n)];
    LibelleJour(j, rang);
    DessinerJour(j, rang);
    // Drawn after the day's boxes, whose fills would otherwise cover the lines; repeated for each
    // day of the page.
    TraitsEpais();
    const bool dernier = n + 1 == static_cast<std::int64_t>(jours.size());
    // A page is closed when its last day is drawn or when the days run out, so a short last page
    // is closed too.
    if (rang + 1 < parPage && !dernier) continue;
    WinPrUt2::EcrireEntetePageConseils(run->NumeroPage);
    ++PagesImprimees;
    U::PageSuivante(run->NumeroPage, dernier);
    if (U::ApercuARedessiner) {
      // The preview's zoom changed: the page just shown is drawn again.
      U::ApercuARedessiner = false;
      run->NumeroPage = debut.NumeroPage;
      PagesImprimees = debut.Pages;
      Debordements = debut.Debordements;
      U::DernierePageNumerotee = 0;
      // One before the page's first day, as the loop adds 1: with 5 days a page, a redraw of days
      // 5 to 9 sets n to 4. On the first page n becomes -1, hence the signed type.
      n = premierDeLaPage - 1;
    }
  }
}

void InitialiserMiseEnPage() {
  const TypeParametresConseilsPlannings& s = S();
  // The settings are copied into the shared variables first because ConvertirMesuresPage works on
  // those; from there on the margins and sizes are read back from U, not from s.
  U::MargeGauche = s.MargeGauche;
  U::MargeHaut = s.MargeHaut;
  U::MargeDroite = s.MargeDroite;
  U::MargeBas = s.MargeBas;
  U::HauteurTexte = s.TailleTexte;
  U::HauteurTexteMin = s.TailleTexteMin;
  U::HauteurNoms = s.TailleNoms;
  U::HauteurNomsMin = s.TailleNomsMin;
  U::LargeurNoms = s.TailleLegendes;
  U::ReductionParMoitie = s.PrioriteVitesse != 0;
  U::AvecDate = s.DateEtHeure != 0;
  U::AvecNumeroPage = s.NumeroPage != 0;
  U::PreparerCanevas();
  U::ConvertirMesuresPage(true);
  const std::string police = s.Police.str();
  if (!police.empty())
    Toile().Font.setFamily(QString::fromStdU16String(PagesDeCode::AnsiVersUtf16(police)));
  U::DefinirHauteurPolice(U::HauteurTexte);
  // Kept apart because U::HauteurTexte changes while councils are fitted; the drawing functions
  // return to this value.
  run->HauteurTexte = U::HauteurTexte;

  TEntreesMiseEnPage e;
  e.LargeurPage = ZemPrinter().GetPageWidth();
  e.HauteurPage = ZemPrinter().GetPageHeight();
  e.MargeGauche = U::MargeGauche;
  e.MargeHaut = U::MargeHaut;
  e.MargeDroite = U::MargeDroite;
  e.MargeBas = U::MargeBas;
  e.LargeurLegendes = U::LargeurNoms;
  e.Portrait = s.Portrait != 0;
  e.HeuresEnAbscisse = s.HeuresEnAbscisse != 0;
  e.HoraireDansConseil = s.HoraireDansConseil != 0;
  e.PremierePlace = s.PremierePlace;
  e.DernierePlace = s.DernierePlace;
  e.JoursParPage = s.JoursParPage;
  e.Diviseur = s.Reserve64;
  // The footer's lines run along the width in both orientations: measured
  // there, at the title size of the page without it.
  const TMiseEnPage avant = CalculerMiseEnPage(e);
  // The footer is measured with the title height of this first layout. Its height then lowers H,
  // so the second layout below gives the final geometry and a new title height.
  U::HauteurTitre = avant.T;
  e.HauteurPied = U::HauteurPiedDePage(avant.W, s.PiedDePage.str());
  // Measuring the footer may have changed the font, so the text height is set again.
  U::DefinirHauteurPolice(run->HauteurTexte);
  run->M = CalculerMiseEnPage(e);
  MiseEnPage = run->M;
  const TMiseEnPage& m = run->M;
  U::HauteurTexte = run->HauteurTexte;
  U::HauteurTitre = m.T;
  // The geometry is handed to the shared writers through these variables; they have to agree with
  // run->M, from which the boxes are placed.
  U::Disposition = static_cast<std::uint8_t>(m.Etat);
  U::PremierePlace = m.PremierePlace;
  U::FinPlaces = m.FinPlaces;
  U::NombrePlaces = m.NombrePlaces;
  U::NombreX = U::NombreY = 1;
  U::LargeurZone = m.W;
  U::HauteurZone = m.H;
  U::GaucheGrille = m.GL;
  U::HautGrille = m.GT;
  U::DroiteGrille = m.GR;
  U::BasGrille = m.GB;
  U::LargeurCase = m.CW;
  U::HauteurCase = m.RH;
  U::XLibellesLignes = m.LX;
  U::YLibellesColonnes = m.YEnteteLigne;
  U::YTitre = m.YEnteteLigne;
  U::YEntete = 0;
  U::HauteurMaxEntete = std::max(m.YEnteteLigne, 1);
  U::RetraitCommentaire = 0;
  U::XDroiteEntete = m.XLimiteEntete;
  U::SeuilCellule = m.EpaisseurMin;
  U::TailleMinBloc = m.EpaisseurMin;
  U::DecalageHorizontal = 0;
}

std::vector<TConseilSession> LireConseils(std::uint32_t session) {
  std::vector<TConseilSession> r;
  for (std::uint32_t conseil : WinConseilDeClasse::ListeConseilsDeSession(session)) {
    const TConseilDeClasse* k = WinConseilDeClasse::Unite().Vue().Si(conseil);
    // A council whose record or course cannot be read is skipped, both in the list and in
    // run->Conseils.
    if (!k) continue;
    TConseilLu lu;
    lu.Conseil = conseil;
    lu.Article = *k;
    if (!WinCours::Unite().CopierArticle(k->Cours, &lu.Cours)) continue;
    r.push_back({k->Cours, lu.Cours.Place, lu.Cours.Duree, WinCours::EstPlace(lu.Cours.Etat),
                 lu.Cours.Parente == WinCours::CoursPereDeFils});
    // Besides the list returned, this fills the map by course that DessinerJour and
    // DessinerConseil look councils up in. The records are copied, so drawing does not depend on
    // the tables' current positions.
    run->Conseils[k->Cours] = lu;
  }
  return r;
}

}  // namespace

void Imprimer() {
  const TypeParametresConseilsPlannings& s = S();
  PagesImprimees = 0;
  Debordements = 0;
  TRun r;
  // From here run points to r, which LireConseils and the drawing helpers need.
  TGarde<TRun*> garde(run, &r);
  const std::uint32_t session = WinAffSessionConseil::SessionCourante();
  WinSessionConseil::CopierSessionConseil(session, r.Session);
  // The orientation is set before printing starts and before the page size is read for the layout.
  ZemPrinter().SetOrientation(s.Portrait != 0 ? 0 : 1);
  ZemPrinter().Title = Traduction::Traduire("WinPrCplImpressiondesPlannings");
  U::DebuterImpression();
  bool dessine = false;
  try {
    U::ApercuARedessiner = false;
    U::TypeImpression = 3;
    InitialiserMiseEnPage();
    Noyau::TraiterMessages();
    if (!Interrompu()) {
      // The council writer: the chairperson after the class, nothing
      // hidden; the footer is the council settings'.
      TGarde<bool> matiere(U::MasquerMatiere, true);
      TGarde<bool> seule(U::SeulementRessourcePrincipale, false);
      TGarde<bool> etiquettes(U::SansEtiquettes, false);
      TGarde<std::int32_t> renvoi(U::NumeroRenvoi, 0);
      TGarde<std::uint8_t> genre(U::GenreImprime, U::GenreClasse);
      TGarde<std::function<std::string()>> pied(U::Services.PiedDePage,
                                                [] { return S().PiedDePage.str(); });
      r.Jours.DebutSession = r.Session.DateDebut;
      r.Jours.DureeParJour = std::max(r.Session.DureeParJour, 1);
      r.Jours.PremiereDate = s.DateDebut;
      r.Jours.DerniereDate = s.DateFin;
      r.Jours.AvecJoursSansConseil = s.AvecJoursSansConseil != 0;
      // Taken from the layout, which is why InitialiserMiseEnPage has to run first.
      r.Jours.PremierePlace = r.M.PremierePlace;
      r.Jours.FinPlaces = r.M.FinPlaces;
      const TypeInfosBase& base = WinPreference::InfosBaseCourante();
      // Holds base by reference; the days are computed within this block, while the reference is
      // valid.
      r.Jours.Ouvre = [&base](TDateTime d) {
        return WinJoursOuvres::EstJourCocheALaDate(base.JoursOuvres, d);
      };
      r.Discontinus = HorairesDiscontinus(r.M.PremierePlace, r.M.FinPlaces);
      const std::vector<TJourPlanning> jours = JoursAImprimer(r.Jours, LireConseils(session));
      ImprimerPages(jours);
      // True once at least one page was completed, even if the run was interrupted afterwards.
      dessine = PagesImprimees > 0;
    }
  } catch (...) {
    // Printing is closed on the failure path as well, before the exception goes on to the caller.
    U::TerminerImpression(dessine, dessine);
    throw;
  }
  U::TerminerImpression(dessine, dessine);
}

void ImprimerPlanningsConseils() {
  // Reset before the check too, so a refused print reports 0 pages instead of the count of the
  // previous one.
  PagesImprimees = 0;
  // Always refused: the layout would divide by a negative count of places.
  if (S().DernierePlace < S().PremierePlace) {
    VclDialogue::AfficherMessage(true, Traduction::Traduire("WinPrCplSaisieParametresIncorrecte"),
                                 std::string(), gmInformation, BoutonsDeValeur(1u << mdbOk));
    return;
  }
  struct TPositions {
    // Guards for the current records of the three tables, held for the whole print because reading
    // the councils goes through them.
    TGardePosition classe{WinClasse::Unite()}, cours{WinCours::Unite()},
        liens{WinRelationCoursRessource::Unite()};
  } positions;
  const bool imprimante = Dest().SurImprimante();
  PatieImp::PatienterImpression(
      Traduction::Traduire(imprimante ? "WinPrCplImpressionEnCours" : "WinPrCplVeuillezPatienter"),
      [] { Imprimer(); }, !imprimante, !imprimante);
}

// Registers the texts by key; the titles and messages above look them up, so it has to run before
// any print.
void Initialiser() { Traduction::AjouterTextes(Textes); }

}  // namespace zem::WinPrCPl
