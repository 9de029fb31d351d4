/*
 * Produces the texts and figures that describe the current course, and runs the subjects list:
 * creation, edits, extraction, commands on the selection, deletion and quick search. The course
 * functions take no course number; they read the record current in WinCours, so the caller must
 * place it first, and most give an empty text or 0 when there is none. The text of the classes,
 * their count and the headcount all start from the same EntreesClasses, which keeps them
 * consistent. The subjects half shares the kept selection of list kind 1, the row source and one
 * draft record, filled by CommencerCreationMatiere and consumed by TerminerCreationMatiere.
 */
#include "ui/lists/WinAffMatiere.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>
#include <vector>

#include "framework/Crochets.h"
#include "framework/Format.h"
#include "framework/Regional.h"
#include "framework/ShortString.h"
#include "framework/Traduction.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinLibelleCours.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinSite.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDiscipline.h"
#include "model/resources/WinDuree.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinModalite.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinPonderation.h"
#include "model/resources/WinRessource.h"
#include "model/resources/WinSalle.h"
#include "solver/base/ReevaluationDeLaBase.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"
#include "store/Xi.h"
#include "ui/lists/WinAffRessource.h"
#include "app/noyau/WinAffichage.h"
#include "framework/TexteLocale.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinSousFamille.h"
#include "model/resources/WinContrainteMatiereClasse.h"
#include "store/Traces.h"
#include "framework/noyau/VclDialogue.h"
#include "ui/lists/SourceLignes.h"
#include "ui/lists/WinAffFamille.h"
#include "ui/lists/WinTri.h"

namespace zem::WinAffMatiere {

namespace {

const Traduction::TTexte Textes[] = {
    {"FicCoursAjourdhui", "Aujourd'hui"},
    {"WinConstMatiereNonEncoreDesignee", "Matière non encore désignée"},
};

namespace RCR = WinRelationCoursRessource;

// The subjects list's texts and routines (below).
void InitialiserListe();
void FinaliserListe();

// The pointer leads into the table's own buffer, so what it shows follows the current record.
// Functions that call back into the course table either copy the record first or read the buffer
// again afterwards.
const TCours* Cours() {
  TUniteTable& u = WinCours::Unite();
  return u.Handle() && u.NumeroCourant() != 0 ? WinCours::Unite().Tampon() : nullptr;
}

// Every ", " of the text replaced by the separator, when one is given.
std::string Separer(std::string texte, std::string_view separateur) {
  if (separateur.empty()) return texte;
  std::string r;
  // The inserted separator is not scanned again, so one that itself contains ", " cannot loop.
  // With " / ", "A, B" becomes "A / B"; a ", " inside a name is replaced as well.
  for (std::size_t i = 0; i < texte.size();) {
    if (texte.compare(i, 2, ", ") == 0) {
      r += separateur;
      i += 2;
    } else {
      r += texte[i++];
    }
  }
  return r;
}

// The record made current in its table (the buffer cleared when it is none).
bool Aller(TUniteTable& u, std::uint32_t numero) { return u.Handle() && u.AllerA(numero); }

// The entries the classes' text writes: the groups, then the classes and the
// parts that are no component of one of them.
struct TEntreesClasses {
  std::vector<std::uint32_t> Groupes, Classes, Parties;
};

TEntreesClasses EntreesClasses(const TypeDomaineHebdomadaire& semaines) {
  TEntreesClasses e;
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  // The resources of each genre, ascending, once each.
  const auto ressources = [&](std::uint8_t genre) {
    std::vector<std::uint32_t> v;
    PourLesLiensDuCours(cours, genre, semaines,
                        [&](const TRelationCoursRessource& l, std::uint32_t) {
                          v.push_back(l.Ressource);
                        });
    // One resource can come from several links of the course, so sorting then unique leaves it
    // once.
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
  };
  e.Groupes = ressources(1);
  // Slot 0 takes the component classes (genre 2) and slot 1 the component parts (genre 3);
  // components of other genres are ignored.
  std::vector<std::uint32_t> composantes[2];
  for (std::uint32_t g : e.Groupes)
    WinRelationGroupeComposante::ParcourirComposantesDuGroupe(
        g, [&](std::uint8_t genre, std::uint32_t numero) {
          if (genre == 2 || genre == 3) composantes[genre - 2].push_back(numero);
          return false;
        });
  // The binary search below needs sorted lists. A component shared by two groups appears twice
  // here, which does not disturb the search.
  for (auto& c : composantes) std::sort(c.begin(), c.end());
  const auto sans = [](std::vector<std::uint32_t> v, const std::vector<std::uint32_t>& c) {
    v.erase(std::remove_if(v.begin(), v.end(),
                           [&](std::uint32_t n) { return std::binary_search(c.begin(), c.end(), n); }),
            v.end());
    return v;
  };
  // A course linked to a group, to a class that is a component of it and to an unrelated class
  // yields the group and the unrelated class. The first class is already covered by its group.
  e.Classes = sans(ressources(2), composantes[0]);
  e.Parties = sans(ressources(3), composantes[1]);
  return e;
}

// Each entry made current in its table, with its genre.
template <class F>
void PourLesEntrees(const TEntreesClasses& e, F&& f) {
  const auto pour = [&](std::uint8_t genre, const std::vector<std::uint32_t>& v) {
    // The callback receives the genre alone and reads the record just made current, so it must not
    // rely on a number. A genre whose table is closed and a number that cannot be reached are
    // skipped, and the tables stay on the last entry reached.
    void* h = WinRessource::TableRessource(static_cast<TGenreRessource>(genre));
    if (!h) return;
    for (std::uint32_t n : v)
      if (Xi::AllerA(h, n)) f(genre);
  };
  pour(1, e.Groupes);
  pour(2, e.Classes);
  pour(3, e.Parties);
}

// A teacher link of the course carries an alternation of its own, other than
// the default one and the course's.
bool AlternancePropreDifferente(const TCours& c, const TypeDomaineHebdomadaire& semaines) {
  const std::uint32_t defaut =
      WinAlternance::Unite().Handle() ? WinAlternance::Unite().NumeroParDefaut() : 0;
  bool propre = false;
  PourLesLiensDuCours(WinCours::Unite().NumeroCourant(), RCR::Professeur, semaines,
                      [&](const TRelationCoursRessource& l, std::uint32_t) {
                        // With default 1 and course alternation 5, links carrying 0, 1 or 5 change
                        // nothing, while a link carrying 8 sets the flag.
                        if (l.Alternance != 0 && l.Alternance != defaut &&
                            l.Alternance != c.Alternance)
                          propre = true;
                      });
  return propre;
}

std::string Etoile(const TCours& c, bool etoile, const TypeDomaineHebdomadaire& semaines) {
  // The links are walked just when the star is asked for.
  return etoile && AlternancePropreDifferente(c, semaines) ? " *" : "";
}

}  // namespace

std::string TexteDureeCours() {
  const TCours* c = Cours();
  // A negative duration is brought to 0 before the cast, which would otherwise turn it into a huge
  // unsigned number.
  return c ? WinDuree::DureeEnTexte(static_cast<std::uint32_t>(std::max(c->Duree, 0)) * 2, true)
           : std::string();
}

namespace {

// The place of a placed course and the places per day; false otherwise.
bool PlaceDuJour(std::int32_t& place, std::int32_t& parJour) {
  const TCours* c = Cours();
  if (!c || !WinCours::EstPlace(c->Etat)) return false;
  parJour = WinPreference::InfosBaseCourante().PlacesParJour;
  // The callers divide by this number, so a zero must be refused here. With 10 places per day,
  // place 13 is day 1 and place 3 of that day, both counted from 0.
  if (parJour <= 0) return false;
  place = WinCours::PlaceCoursCourant();
  return place >= 0;
}

}  // namespace

std::string TexteHeureCours() {
  std::int32_t p = 0, n = 0;
  if (!PlaceDuJour(p, n)) return {};
  const auto& horaires =
      WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)].Horaires1;
  // The remainder is the place within the day and indexes the schedule. A place beyond the
  // schedule's end gives no hour, and the text is then the two leading spaces alone.
  const auto i = static_cast<std::size_t>(p % n);
  const std::string heure = i < horaires.size() ? horaires[i].Heure.str() : std::string();
  return ShortString<8>("  " + heure).str();
}

std::string TexteJourCours() {
  std::int32_t p = 0, n = 0;
  if (!PlaceDuJour(p, n)) return {};
  std::string texte;
  // The quotient is the rank of the working day, counted from 0.
  WinJoursOuvres::NomDuJourOuvre(p / n, texte);
  return texte;
}

std::string TexteNbPlacesPossiblesCours() {
  const TCours* c = Cours();
  if (!c || c->Parente == WinCours::CoursFils) return {};
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  // A course marked stale is evaluated again before its count is read.
  ReevaluationDeLaBase::ReevaluerCoursSiMarque(cours);
  // The evaluation may have moved the course table, so the course is made current again and the
  // count is read from the buffer afresh instead of through c.
  WinCours::Unite().AllerA(cours);
  return IntToStr(WinCours::Unite().Tampon()->NbPlacesPossibles);
}

std::string TexteDisciplineCours(std::string_view separateur) {
  const TCours* c = Cours();
  if (!c || c->Discipline == 0) return {};
  if (!Aller(WinDiscipline::Unite(), c->Discipline)) return {};
  return WinDiscipline::NomEtLibelleDisciplineCourante(separateur);
}

void ListeProfesseursCours(TListeNumeros& liste, const TypeDomaineHebdomadaire& semaines) {
  // The action given to the walk decides which slots of the context count: here the list of
  // numbers, in TexteProfesseursCours the genres and the text.
  WinAffRessource::TContexteLibelles c{semaines, nullptr, nullptr, &liste};
  RCR::ParcourirRessourcesDeGenreCoursCourant(RCR::Professeur, &WinAffRessource::ActionAjouterNumero,
                                              &c, false, false, false, semaines);
}

std::string TexteProfesseursCours(std::string_view separateur,
                                  const TypeDomaineHebdomadaire& semaines) {
  std::string texte;
  // The label action needs somewhere to note the genres it meets; this caller has no use for them.
  std::uint8_t genres = 0;
  WinAffRessource::TContexteLibelles c{semaines, &genres, &texte, nullptr};
  if (Cours())
    RCR::ParcourirRessourcesDeGenreCoursCourant(
        RCR::Professeur, &WinAffRessource::ActionAjouterLibelle, &c, false, false, false, semaines);
  return Separer(std::move(texte), separateur);
}

std::string TexteClassesCours(std::uint8_t& genres, std::string_view separateur,
                              const TypeDomaineHebdomadaire& semaines) {
  // Cleared before the test for a course, so the caller gets 0 with an empty text, and the labels
  // then add to a clean value.
  genres = 0;
  std::string texte;
  if (!Cours()) return texte;
  PourLesEntrees(EntreesClasses(semaines), [&](std::uint8_t genre) {
    WinAffRessource::AjouterLibelleRessourceCourante(genre, false, semaines, genres, texte);
  });
  return Separer(std::move(texte), separateur);
}

std::int32_t NombreClassesCours(std::uint8_t& genres, const TypeDomaineHebdomadaire& semaines) {
  genres = 0;
  if (!Cours()) return 0;
  const TEntreesClasses e = EntreesClasses(semaines);
  // The sizes are summed without opening the resources: one group and two classes outside it count
  // 3, whatever the group contains.
  return static_cast<std::int32_t>(e.Groupes.size() + e.Classes.size() + e.Parties.size());
}

std::int32_t EffectifCours(const TypeDomaineHebdomadaire& semaines) {
  if (!Cours()) return 0;
  // Classes and parts that belong to a linked group are already out of the entries, so their
  // students are not added a second time on top of the group's. The sum runs in 64 bits because it
  // may pass the 32-bit limit, to which the result is capped.
  std::int64_t total = 0;
  PourLesEntrees(EntreesClasses(semaines), [&](std::uint8_t genre) {
    total += WinEffectif::EffectifRessourceCourante(static_cast<TGenreRessource>(genre));
  });
  return static_cast<std::int32_t>(std::min<std::int64_t>(total, 2147483647));
}

std::string TexteEffectifCours(const TypeDomaineHebdomadaire& semaines) {
  return Format("%d", static_cast<std::int64_t>(EffectifCours(semaines)));
}

std::string TexteSiteCours(const TypeDomaineHebdomadaire& semaines) {
  const TCours* c = Cours();
  if (!c) return {};
  // A site set on the course itself wins, and the rooms are then not looked at.
  if (c->Site != 0) return WinSite::Unite().Handle() ? WinSite::NomSite(c->Site) : std::string();
  // The rooms by the site they lie on, in the order they come.
  std::map<std::uint32_t, std::vector<std::uint32_t>> sites;
  const auto vue = WinSalle::Unite().Vue();
  std::vector<std::uint32_t> salles;
  RCR::ParcourirRessourcesDeGenreCoursCourant(
      RCR::Salle,
      [&](TInfosRessourceParcourue& infos) {
        salles.push_back(infos.Numero);
        return false;
      },
      nullptr, false, false, false, semaines);
  for (std::uint32_t s : salles) {
    const TSalle* r = vue.Si(s);
    // A room that no longer has a record is filed under site 0, together with the rooms that have
    // no site.
    auto& v = sites[r ? r->Site : 0];
    if (std::find(v.begin(), v.end(), s) == v.end()) v.push_back(s);
  }
  std::string texte;
  // The map runs by ascending site number, so the rooms without a site come first and without a
  // name. Room C with no site and rooms A and B on site 2 give " (C) - ", then the name of site 2
  // and " (A, B)".
  for (const auto& [site, liste] : sites) {
    if (!texte.empty()) texte += " - ";
    texte += site != 0 && WinSite::Unite().Handle() ? WinSite::NomSite(site) : std::string();
    texte += " (";
    for (std::size_t i = 0; i < liste.size(); ++i) {
      if (i) texte += ", ";
      texte += WinSalle::NomSalle(liste[i]);
    }
    texte += ")";
  }
  return texte;
}

std::string TexteMatiereCours() {
  const TCours* c = Cours();
  if (!c || c->Matiere == 0) return {};
  // Subject 1 stands for "not yet chosen" and has a translated text of its own instead of a code
  // and label.
  if (c->Matiere == 1) return Traduction::Traduire("WinConstMatiereNonEncoreDesignee");
  if (!Aller(WinMatiere::Unite(), c->Matiere)) return {};
  const TMatiere& m = *WinMatiere::Unite().Tampon();
  // The text is built in two bounded steps: the code with its dash is held to the first short
  // string, then the whole to the second, so a long label is cut at the end and the code stays
  // visible.
  const ShortString<9> debut(m.Code.str() + " - ");
  return ShortString<39>(debut.str() + m.Libelle.str()).str();
}

std::string TexteNombreSemainesCours(const TypeDomaineHebdomadaire& semaines, bool etoile) {
  const TCours* c = Cours();
  if (!c) return {};
  // A copy is taken because counting the weeks may reuse the table's buffer; the star test must
  // still compare with this course's alternation.
  const TCours copie = *c;
  return IntToStr(WinCours::NombreSemainesCoursCourant(semaines)) +
         Etoile(copie, etoile, semaines);
}

std::string TexteAlternanceCours(std::uint8_t mode, bool etoile,
                                 const TypeDomaineHebdomadaire& semaines) {
  const TCours* c = Cours();
  if (!c) return {};
  const TCours copie = *c;
  const std::uint32_t defaut =
      WinAlternance::Unite().Handle() ? WinAlternance::Unite().NumeroParDefaut() : 0;
  // The default alternation says nothing particular, so the number of weeks is written in its
  // place, with the same star rule.
  if (copie.Alternance == defaut) return TexteNombreSemainesCours(semaines, etoile);
  std::string texte;
  if (Aller(WinAlternance::Unite(), copie.Alternance)) {
    const TAlternance& a = *WinAlternance::Unite().Tampon();
    const std::string code = WinAlternance::CodeAlternanceCourante();
    const std::string fraction =
        Format("%d/%d", static_cast<std::int64_t>(a.Numerateur),
               static_cast<std::int64_t>(WinPreference::InfosBaseCourante().DenominateurAlternance));
    // For a code Q1 with numerator 1 and a base denominator of 2, mode 0 gives "Q1 (1/2)", mode 1
    // gives "Q1" and other modes give "1/2". When the alternation cannot be reached the text is
    // empty, apart from a possible star.
    texte = mode == 0 ? code + " (" + fraction + ")" : mode == 1 ? code : fraction;
  }
  return texte + Etoile(copie, etoile, semaines);
}

std::string TexteModaliteCours() {
  const TCours* c = Cours();
  if (!c || !Aller(WinModalite::Unite(), c->Modalite)) return {};
  return WinModalite::CodeModaliteCourante();
}

std::string TextePonderationCours() {
  const TCours* c = Cours();
  if (!c || !Aller(WinPonderation::Unite(), c->Ponderation)) return {};
  return WinPonderation::TextePonderationCourante();
}

std::string TexteLibelleCours() {
  const TCours* c = Cours();
  if (!c || !Aller(WinLibelleCours::Unite(), c->LibelleCours)) return {};
  return WinLibelleCours::LibelleLibelleCoursCourant();
}

std::string TexteRepartitionCours() {
  const TCours* c = Cours();
  if (!c) return {};
  // A child course shows nothing. A parent of children has its own short table: mode 3, for
  // instance, reads "P" there but "SQ" on an ordinary course.
  if (c->Parente == WinCours::CoursFils) return {};
  if (c->Parente == WinCours::CoursPereDeFils)
    return c->ModeRepartition == 6 ? "SQ" : c->ModeRepartition == 7 ? "A" : "P";
  switch (c->ModeRepartition) {
    case 1:
      return "S";
    case 2:
    case 7:
      return "A";
    case 3:
    case 6:
      return "SQ";
    case 4:
      return "AQ";
    case 5:
      return "P";
    default:
      return {};
  }
}

std::string TexteDateHeure(TDateTime date) {
  const TParametresRegionaux& r = Regional();
  std::string texte = FormatDateTime(r.FormatDateCourt, date);
  // The whole part of the value is the day and the fraction the time: 45000.25 gets its time
  // appended, 45000.0 is written as a date alone.
  if (date - static_cast<double>(JourEntier(date)) != 0) {
    texte += ' ';
    texte += FormatDateTime(r.FormatHeureLong, date);
  }
  return texte;
}

std::string TexteDateModificationCours() {
  const TCours* c = Cours();
  // Written as a negated comparison so that a value that is not a number is refused along with
  // zero and negatives.
  if (!c || !(c->DerniereModif > 0)) return {};
  const TDateTime d = c->DerniereModif;
  const std::string format = Regional().FormatDateCourt;
  // The two dates are compared as formatted days, so the time of the change plays no part.
  if (FormatDateTime(format, d) != FormatDateTime(format, Date())) return TexteDateHeure(d);
  // Changed today: the time itself (the date-time text leaves it out at
  // midnight, and its length depends on the formats).
  return Traduction::Traduire("FicCoursAjourdhui") + " " +
         FormatDateTime(Regional().FormatHeureLong, d);
}

std::string TexteGroupeAGenererCours(const TypeDomaineHebdomadaire& semaines) {
  if (!Cours()) return {};
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  const std::string n = RCR::NomGroupeProfesseurUniqueCoursCourant(semaines).str();
  // Looking for the group name may leave the table on another course, so the course is made
  // current again before the hook runs.
  WinCours::Unite().AllerA(cours);
  const std::string g =
      Services.NomGroupeServiceGEPDuCours ? Services.NomGroupeServiceGEPDuCours(cours) : "";
  // The name is shown just when both sources agree on it; with no hook installed, or an empty name
  // from it, the text is empty.
  return !g.empty() && g == n ? n : std::string();
}

void Initialiser() {
  Crochets::Declarer("WinAffMatiere::Services", "zem_ui_lists", Services,
                     {
                         ZEM_CROCHET_PROVISOIRE(TServices, NomGroupeServiceGEPDuCours),
                     });
  Traduction::AjouterTextes(Textes);
  InitialiserListe();
}

void Finaliser() {
  // Dropping the hooks returns TexteGroupeAGenererCours to its empty answer.
  Services = {};
  FinaliserListe();
}

}  // namespace zem::WinAffMatiere

// ---- The subjects list

namespace zem::WinAffMatiere {

namespace {

const Traduction::TTexte TextesListe[] = {
    {"WinAffMatiereNomDejaDansListe",
     "Une matière de même libellé et de même code existe déjà."},
    {"WinAffMatiereConfirmerModifEffectifParGroupeSelection",
     "Voulez-vous vraiment donner ce nombre d'élèves par groupe à toutes les matières "
     "sélectionnées ?"},
    {"WinAffMatiereConfirmerModifCouleur",
     "Voulez-vous vraiment donner cette couleur à toutes les matières sélectionnées ?"},
    {"FicMatieUtiliseeDansCours", "Cette matière est utilisée dans des cours."},
    {"FicMatiereElleNeSeraPasSuprimee", "Elle ne sera pas supprimée."},
    {"FicMAtiereToutesLesMatieresSontUtilisees",
     "Toutes les matières sélectionnées sont utilisées dans des cours."},
    {"FicMAtiereEllesNeSerontPasSuprimees", "Elles ne seront pas supprimées."},
    {"FicMatieMatiere", "matière"},
    {"FicMatieMatieres", "matières"},
    {"FicMatieUtiliseeNeSeraPasSupprimee", "utilisée dans des cours ne sera pas supprimée."},
    {"FicMatieUtiliseesNeSerontPasSupprimees",
     "utilisées dans des cours ne seront pas supprimées."},
    {"FicMatiereVVSupprimerAutres", "Voulez-vous supprimer les autres ?"},
    {"FicMatieVoulezVousSupprimerSelection",
     "Voulez-vous supprimer les matières sélectionnées ?"},
    {"FicMatieUneMatiereEstUtilisee", "Une matière est utilisée par :"},
    {"FicMatieXMatieresUtilisees", "matières sont utilisées par :"},
    {"FicMatieLesMefs", "les formations (MEF)"},
    {"FicMatieStructuresPrv", "les structures prévisionnelles"},
    {"FicMatieServicesPrv", "les services prévisionnels"},
    {"FicMatieOptionsEleve", "les options des élèves"},
    {"FicMatieVoulezVousLaSupprimer", "Voulez-vous la supprimer quand même ?"},
    {"FicMatieVoulezVousLesSupprimer", "Voulez-vous les supprimer quand même ?"},
};

// The usage bits the deletion reads: courses and course links block it;
// formations, students' options, forecast services and structures are soft.
constexpr std::uint32_t UtilisationCours = 0x10, UtilisationLiensCours = 0x1000,
                        UtilisationMEF = 0x200, UtilisationOptions = 0x100,
                        UtilisationStructures = 0x20000, UtilisationServices = 0x8000;
// This is the exact union of the six bits above (0x10, 0x100, 0x200, 0x1000, 0x8000 and 0x20000).
// A new kind of use must be added here too, or the deletion will not ask about it.
constexpr std::uint32_t MasqueSuppression = 0x29310;

// The one draft shared by the steps of a creation; it is reset when the list is initialised, when
// a creation starts and when one succeeds.
TMatiere matiereEnCreation{};

TSourceMatieres& Source() {
  static TSourceMatieres source;
  return source;
}

std::int32_t Message(const std::string& texte, std::uint8_t genre, std::uint8_t boutons,
                     bool afficher = true) {
  return VclDialogue::AfficherMessage(afficher, texte, "", genre, BoutonsDeValeur(boutons));
}

constexpr std::uint8_t OuiNon = (1u << mdbYes) | (1u << mdbNo);
constexpr std::uint8_t Ok = 1u << mdbOk;

void Refuser() {
  Message(Traduction::Traduire("WinAffMatiereNomDejaDansListe"), gmMessage, Ok);
}

bool ConfirmerSiPlusieurs(std::size_t nombre, const char* cle) {
  // For zero or one subject the answer is yes without a question. From two on, the user's
  // Confirmer setting is passed as the choice to show the box, and a result other than Yes stops
  // the command.
  return nombre < 2 || Message(Traduction::Traduire(cle), gmConfirmation, OuiNon,
                               WinParametreUtilisateur::Parametres().Confirmer) == mrYes;
}

TypeInfosListe& Infos() { return WinAffichage::InfosListe(1); }

void Actualiser() { WinAffichage::ActualiserAffichage(true, 1, 1, 0); }

// The kept selection of the subjects made of these subjects, shown by the
// list when it is there.
void Selectionner(const std::vector<std::uint32_t>& matieres) {
  TypeInfosListe& i = Infos();
  Traces::ViderListe(i.Selection);
  // The numbers go in through the sorted insertion because later lookups in the selection search
  // it as a sorted list. An empty vector therefore simply clears the selection.
  for (std::uint32_t m : matieres) Traces::InsererTrie(m, i.Selection);
  if (WinAffichage::ExtractionSuitSelection) {
    Traces::ViderListe(i.Extraction);
    for (std::uint32_t m : matieres) Traces::InsererTrie(m, i.Extraction);
  }
  if (i.Liste) i.Liste->AppliquerSelection(i.Selection);
}

std::string Rogner(std::string_view t) {
  const auto debut = t.find_first_not_of(' ');
  if (debut == std::string_view::npos) return std::string();
  // The length runs from the first to the last non-space: "  AB " has them at 2 and 3, hence 2
  // characters. Tabs are kept, as just spaces are looked for.
  return std::string(t.substr(debut, t.find_last_not_of(' ') - debut + 1));
}

void InitialiserListe() {
  Traduction::AjouterTextes(TextesListe);
  MatiereCourante = 0;
  matiereEnCreation = TMatiere{};
  // An item of the subjects list is the subject itself: the kind keeps no
  // conversion, which would give the subjects the genre of the teachers.
}

void FinaliserListe() {}

}  // namespace

TSourceMatieres& SourceMatieres() { return Source(); }

void ActualiserSourceMatieres() {
  // The family is set before the rows are refreshed, since they may be sorted by its sub-families.
  // List kind 1 is given outright, so this works whichever list is on screen.
  Source().DefinirFamille(WinAffFamille::FamilleAffichee(WinAffichage::GroupeDeTravailCourant, 1));
  Source().Actualiser();
}

TMatiere& MatiereEnCreation() { return matiereEnCreation; }

bool DefinirMatiereExtraite(bool valeur) {
  TUniteTable& u = WinMatiere::Unite();
  if (!u.Handle() || u.NumeroCourant() == 0) return false;
  TMatiere& m = *WinMatiere::Unite().Tampon();
  // An unchanged value counts as success and writes nothing, which also lets the default subject
  // through when it already has that value. A real change of the default subject is refused.
  if (m.EstExtraite == valeur) return true;
  if (WinMatiere::EstMatiereParDefaut()) return false;
  m.EstExtraite = valeur;
  // The status is read straight after the write, as it reports on the latest operation.
  return Xi::Modifier(u.Handle()), Xi::Statut == 0;
}

bool DefinirMatiereExtraiteDe(std::uint32_t numero, bool valeur) {
  TUniteTable& u = WinMatiere::Unite();
  if (!u.Handle() || !u.Existe(numero)) return false;
  // The return expression is evaluated before the guard goes, so the change is made on this
  // subject and the caller finds its own record current again.
  TGardePosition garde(u);
  return u.AllerA(numero) && DefinirMatiereExtraite(valeur);
}

void DefinirExtractionMatieres(std::uint8_t mode) {
  TUniteTable& u = WinMatiere::Unite();
  if (!u.Handle()) return;
  std::vector<std::uint32_t> numeros;
  // The numbers are gathered before the first write, so the walk does not run over records that
  // are being changed.
  for (auto k = WinMatiere::Unite().Vue().Curseur(0); k.Suivant();) numeros.push_back(k.Numero());
  const TListeNumeros& s = WinAffichage::InfosListe(WinAffichage::GenreListeCourante()).Selection;
  {
    TGardePosition garde(u);
    for (std::uint32_t n : numeros) {
      std::uint32_t p = 0;
      // Mode 0 skips the lookup, so membership of the selection is then taken as false whatever it
      // holds.
      const bool dansS = mode != 0 && Traces::ChercherTrie(n, s, p);
      const bool extraite = WinMatiere::Unite().Vue().Si(n)->EstExtraite;
      if (u.AllerA(n)) DefinirMatiereExtraite(WinAffichage::ExtraitSelonMode(mode, dansS, extraite));
    }
  }
  TypeInfosListe& i = Infos();
  if (i.Liste) i.Liste->AppliquerSelection(i.Selection);
  Actualiser();
}

std::uint32_t NombreMatieresExtraites() {
  const auto vue = WinMatiere::Unite().Vue();
  if (!vue.Handle()) return 0;
  const std::uint32_t defaut = WinMatiere::NumeroMatiereParDefaut();
  std::uint32_t n = 0;
  // The walk stops at the first subject that is not extracted, relying on this index to put the
  // extracted ones first. With five extracted, the default subject among them, the result is 4.
  for (auto k = vue.Curseur(WinMatiere::IndexExtraites); k.Suivant() && k->EstExtraite;)
    if (k.Numero() != defaut) ++n;
  return n;
}

// ---- Creation and changes

void CommencerCreationMatiere(std::string_view libelle) {
  WinMatiere::InitialiserMatiere(matiereEnCreation);
  // The initialisation must come first, as it resets the whole draft; the label is then stored
  // without its outer spaces.
  matiereEnCreation.Libelle = Rogner(libelle);
}

std::string CodeProposeMatiere() {
  // The code is proposed from the label already in the draft: "Physique" gives "PHYSIQ". It is
  // returned without being stored, and TerminerCreationMatiere receives the code finally kept.
  return MajusculesAnsi(std::string(matiereEnCreation.Libelle)).substr(0, 6);
}

bool TerminerCreationMatiere(std::string_view code) {
  matiereEnCreation.Code = Rogner(code);
  const std::string libelle = matiereEnCreation.Libelle;
  // On refusal the draft keeps its label, so the caller can try again with another code without
  // starting over.
  if (!WinMatiere::CreerMatiere(std::string(matiereEnCreation.Code), libelle)) {
    Refuser();
    return false;
  }
  // The creation leaves the new subject current. Its number is taken at once, and the extraction
  // mark that follows acts on that same current record.
  const std::uint32_t nouvelle = WinMatiere::Unite().NumeroCourant();
  DefinirMatiereExtraite(true);
  // The new subject is paired with itself, for the same day and for all classes.
  WinContrainteMatiereClasse::CreerContrainteMatieresToutesClasses(
      nouvelle, nouvelle, WinContrainteMatiereClasse::MemeJournee);
  matiereEnCreation = TMatiere{};
  MatiereCourante = nouvelle;
  ApresModificationMatiere(nouvelle);
  return true;
}

bool ModifierLibelleMatiere(std::uint32_t matiere, std::string_view libelle) {
  TUniteTable& u = WinMatiere::Unite();
  // A subject that cannot be reached and a label that is refused both end in the same message.
  // Sorting and selection are left to ApresModificationMatiere, which is not called from here.
  if (u.AllerA(matiere) &&
      WinMatiere::ModifierLibelleMatiereCourante(Rogner(libelle)))
    return true;
  Refuser();
  return false;
}

bool ModifierCodeMatiere(std::uint32_t matiere, std::string_view code) {
  TUniteTable& u = WinMatiere::Unite();
  if (u.AllerA(matiere) &&
      WinMatiere::ModifierCodeMatiereCourante(Rogner(code)))
    return true;
  Refuser();
  return false;
}

void ApresModificationMatiere(std::uint32_t matiere) {
  // The course lists sorted by the subject or its colour follow the change.
  WinTri::DemanderTriCoursSelonColonnes({10, 12});
  // The changed subject is the one selected, found by its number whatever
  // place the new sort gives its row.
  Selectionner({matiere});
  WinTri::DemanderTriMatieres(0, true, true);
}

// ---- Commands on the selection

std::vector<std::uint32_t> MatieresSelectionnees() {
  std::vector<std::uint32_t> r;
  const TListeNumeros& s = Infos().Selection;
  for (std::uint32_t p = 1; p <= s.Nombre; ++p)
    if (WinMatiere::Unite().Existe(s.Valeur(p))) r.push_back(s.Valeur(p));
  // The ranks used by the sort come from the source, so it must be brought up to date first. The
  // selection is kept by number while callers want the order on screen; subjects of equal rank
  // stay in number order.
  ActualiserSourceMatieres();
  std::stable_sort(r.begin(), r.end(), [](std::uint32_t a, std::uint32_t b) {
    return Source().RangDe(a) < Source().RangDe(b);
  });
  return r;
}

bool AppliquerEffectifParGroupeSelection(std::int32_t effectif) {
  if (WinAffichage::TypeListeAffichee != 0) return false;
  const std::vector<std::uint32_t> m = MatieresSelectionnees();
  if (m.empty() ||
      !ConfirmerSiPlusieurs(m.size(), "WinAffMatiereConfirmerModifEffectifParGroupeSelection"))
    return false;
  TListeNumeros liste{};
  for (std::uint32_t n : m) Traces::InsererTrie(n, liste);
  // The sign is dropped, so -30 is stored as 30. The lowest 32-bit value has no positive
  // counterpart and abs would overflow on it, so it becomes the largest one.
  const std::int32_t valeur = effectif == std::numeric_limits<std::int32_t>::min()
                                  ? std::numeric_limits<std::int32_t>::max()
                                  : std::abs(effectif);
  const bool fait = WinMatiere::ModifierEffectifParGroupeMatieres(liste, valeur);
  // The local list is released by hand here, and there is no return between its filling and this
  // line.
  Traces::LibererListe(liste);
  // A new sort is requested just when the list is sorted by the column that has changed.
  if (WinTri::Etat().CritereMatieres == 5) WinTri::DemanderTriMatieres(0, true, false);
  Actualiser();
  return fait;
}

bool AppliquerCouleurSelection(std::int32_t couleur) {
  if (WinAffichage::TypeListeAffichee != 0) return false;
  const std::vector<std::uint32_t> m = MatieresSelectionnees();
  if (m.empty() || !ConfirmerSiPlusieurs(m.size(), "WinAffMatiereConfirmerModifCouleur"))
    return false;
  bool fait = false;
  // The call stands to the left of the "or", so later subjects are still coloured after a first
  // success; the result tells whether at least one was changed.
  for (std::uint32_t n : m) fait = WinMatiere::ModifierCouleurMatiereMatiere(n, couleur) || fait;
  if (WinTri::Etat().CritereMatieres == 1) WinTri::DemanderTriMatieres(0, true, false);
  Actualiser();
  return fait;
}

void SelectionnerToutesMatieres() {
  ActualiserSourceMatieres();
  // What is selected is the rows of the source in their present order, copied because the
  // selection is rebuilt from the vector.
  Selectionner(std::vector<std::uint32_t>(Source().Ordre().begin(), Source().Ordre().end()));
  Actualiser();
}

// ---- Deletion

void SupprimerMatieresSelectionnees() {
  // The work goes in three stages: sort the selection into free, blocked and softly used subjects,
  // ask one or two questions, then delete. Nothing is written before the answers are in.
  TUniteTable& u = WinMatiere::Unite();
  if (!u.Handle()) return;
  std::vector<std::uint32_t> libres, bloquees, souples, mef, structures, services, options;
  std::vector<std::uint32_t> selection;
  for (std::uint32_t p = 1; p <= Infos().Selection.Nombre; ++p)
    if (u.Existe(Infos().Selection.Valeur(p))) selection.push_back(Infos().Selection.Valeur(p));
  {
    TGardePosition garde(u);
    for (std::uint32_t m : selection) {
      if (!u.AllerA(m)) continue;
      const std::uint32_t usage = WinMatiere::UtilisationsMatiereCourante(MasqueSuppression);
      if (usage == 0) {
        libres.push_back(m);
      } else if (usage & (UtilisationCours | UtilisationLiensCours)) {
        bloquees.push_back(m);
      } else {
        souples.push_back(m);
        // These four lists serve just the wording of the second question; a subject used in two
        // ways is in two of them but once in the soft list.
        if (usage & UtilisationMEF) mef.push_back(m);
        if (usage & UtilisationOptions) options.push_back(m);
        if (usage & UtilisationStructures) structures.push_back(m);
        if (usage & UtilisationServices) services.push_back(m);
      }
    }
  }
  using Traduction::Traduire;
  std::string question;
  if (!bloquees.empty()) {
    // With nothing left that could go, the user is informed and no question is asked.
    if (libres.empty() && souples.empty()) {
      Message(bloquees.size() == 1 ? Traduire("FicMatieUtiliseeDansCours") + "\r\n" +
                                         Traduire("FicMatiereElleNeSeraPasSuprimee")
                                   : Traduire("FicMAtiereToutesLesMatieresSontUtilisees") +
                                         "\r\n" + Traduire("FicMAtiereEllesNeSerontPasSuprimees"),
              gmInformation, Ok);
      return;
    }
    const bool une = bloquees.size() == 1;
    // The message counts the blocked subjects, and the question then bears on the others, free and
    // soft alike.
    question = IntToStr(static_cast<std::int32_t>(bloquees.size())) + " " +
               Traduire(une ? "FicMatieMatiere" : "FicMatieMatieres") + " " +
               Traduire(une ? "FicMatieUtiliseeNeSeraPasSupprimee"
                            : "FicMatieUtiliseesNeSerontPasSupprimees") +
               "\r\n" + Traduire("FicMatiereVVSupprimerAutres");
  } else if (!libres.empty() || !souples.empty()) {
    question = Traduire("FicMatieVoulezVousSupprimerSelection");
  } else {
    return;
  }
  if (Message(question, gmConfirmation, OuiNon) != mrYes) return;
  bool aussiSouples = false;
  // The second question concerns the softly used subjects alone. Answering no keeps them, yet the
  // free ones are still deleted on the strength of the first answer.
  if (!souples.empty()) {
    std::string texte = souples.size() == 1
                            ? Traduire("FicMatieUneMatiereEstUtilisee") + "\r\n"
                            : IntToStr(static_cast<std::int32_t>(souples.size())) + " " +
                                  Traduire("FicMatieXMatieresUtilisees") + "\r\n";
    const std::pair<const std::vector<std::uint32_t>*, const char*> usages[] = {
        {&mef, "FicMatieLesMefs"},
        {&structures, "FicMatieStructuresPrv"},
        {&services, "FicMatieServicesPrv"},
        {&options, "FicMatieOptionsEleve"}};
    // Each kind of use gets a line when at least one soft subject has it, in the fixed order of
    // the table above.
    for (const auto& [liste, cle] : usages)
      if (!liste->empty()) texte += "\t- " + Traduire(cle) + "\r\n";
    texte += Traduire(souples.size() == 1 ? "FicMatieVoulezVousLaSupprimer"
                                          : "FicMatieVoulezVousLesSupprimer");
    aussiSouples = Message(texte, gmConfirmation, OuiNon) == mrYes;
  }
  if (!aussiSouples && libres.empty()) return;
  const auto dans = [](const std::vector<std::uint32_t>& v, std::uint32_t m) {
    return std::find(v.begin(), v.end(), m) != v.end();
  };
  std::vector<std::uint32_t> gardees;
  for (std::uint32_t m : selection) {
    // With 3 blocked, 5 free and 7 soft, a no to the second question deletes 5 alone; a yes
    // deletes 5 and 7.
    const bool supprimer = !dans(bloquees, m) && (aussiSouples || dans(libres, m));
    // The subject must be current for the deletion. One that could not be deleted falls through to
    // the kept list and so stays selected with the others.
    if (supprimer && u.AllerA(m) && WinMatiere::SupprimerMatiereCourante(false)) continue;
    gardees.push_back(m);
  }
  // The old selection still holds the deleted numbers, so it is rebuilt from what remains before
  // the display is refreshed.
  Selectionner(gardees);
  Actualiser();
}

// ---- Quick search

std::uint32_t ChercherMatiereSaisie(std::string_view texte) {
  ActualiserSourceMatieres();
  const TSourceMatieres& s = Source();
  if (s.Nombre() == 0) return 0;
  std::uint32_t v = 0;
  // The typed text is searched in the field the list is sorted by. Its rank in that field's index
  // can be compared with the sort values of the rows.
  switch (WinTri::Etat().CritereMatieres) {
    case 2: {
      TMatiere cle{};
      cle.Code = texte;
      v = Xi::RangDeCle(WinMatiere::Unite().Handle(), WinMatiere::IndexCode, &cle);
      break;
    }
    case 3: {
      TMatiere cle{};
      cle.Libelle = texte;
      v = Xi::RangDeCle(WinMatiere::Unite().Handle(), WinMatiere::IndexLibelleCode, &cle);
      break;
    }
    case 6: {
      // The sub-families of the family shown, whose ranks the rows sort by.
      TSousFamille cle{};
      // The index orders by family before name, so the family must be in the key for the name to
      // be searched among its own sub-families.
      cle.Famille = WinAffFamille::FamilleAffichee(WinAffichage::GroupeDeTravailCourant, 1);
      cle.Nom = texte;
      v = Xi::RangDeCle(WinSousFamille::Unite().Handle(), WinSousFamille::IndexFamilleNom, &cle);
      break;
    }
    default: {
      // Other sort orders have no text to match, so the row of the first selected subject is
      // given, or 0 with an empty selection.
      const TListeNumeros& sel = Infos().Selection;
      return sel.Nombre ? s.RangDe(sel.Valeur(1)) : 0;
    }
  }
  // The first row at or after the rank wins: with sort values 2, 5 and 9 and a rank of 4, row 2 is
  // returned. A text beyond them all gives the last row.
  for (std::uint32_t r = 1; r <= s.Nombre(); ++r)
    if (s.Ligne(r)->ValeurTri >= static_cast<std::int32_t>(v)) return r;
  return s.Nombre();
}

}  // namespace zem::WinAffMatiere
