#include "ui/lists/WinAffMatiere.h"

#include <algorithm>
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
#include "store/NetBase.h"
#include "store/WinOuverture.h"
#include "store/Xi.h"
#include "ui/lists/WinAffRessource.h"

namespace zem::WinAffMatiere {

namespace {

const Traduction::TTexte Textes[] = {
    {"FicCoursAjourdhui", "Aujourd'hui"},
    {"WinConstMatiereNonEncoreDesignee", "Matière non encore désignée"},
};

namespace RCR = WinRelationCoursRessource;

const TCours* Cours() {
  TUniteTable& u = WinCours::Unite();
  return u.Handle() && u.NumeroCourant() != 0 ? WinCours::Unite().Tampon() : nullptr;
}

// Every ", " of the text replaced by the separator, when one is given.
std::string Separer(std::string texte, std::string_view separateur) {
  if (separateur.empty()) return texte;
  std::string r;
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
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
  };
  e.Groupes = ressources(1);
  std::vector<std::uint32_t> composantes[2];
  for (std::uint32_t g : e.Groupes)
    WinRelationGroupeComposante::ParcourirComposantesDuGroupe(
        g, [&](std::uint8_t genre, std::uint32_t numero) {
          if (genre == 2 || genre == 3) composantes[genre - 2].push_back(numero);
          return false;
        });
  for (auto& c : composantes) std::sort(c.begin(), c.end());
  const auto sans = [](std::vector<std::uint32_t> v, const std::vector<std::uint32_t>& c) {
    v.erase(std::remove_if(v.begin(), v.end(),
                           [&](std::uint32_t n) { return std::binary_search(c.begin(), c.end(), n); }),
            v.end());
    return v;
  };
  e.Classes = sans(ressources(2), composantes[0]);
  e.Parties = sans(ressources(3), composantes[1]);
  return e;
}

// Each entry made current in its table, with its genre.
template <class F>
void PourLesEntrees(const TEntreesClasses& e, F&& f) {
  const auto pour = [&](std::uint8_t genre, const std::vector<std::uint32_t>& v) {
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
                        if (l.Alternance != 0 && l.Alternance != defaut &&
                            l.Alternance != c.Alternance)
                          propre = true;
                      });
  return propre;
}

std::string Etoile(const TCours& c, bool etoile, const TypeDomaineHebdomadaire& semaines) {
  return etoile && AlternancePropreDifferente(c, semaines) ? " *" : "";
}

}  // namespace

std::string TexteDureeCours() {
  const TCours* c = Cours();
  return c ? WinDuree::DureeEnTexte(static_cast<std::uint32_t>(std::max(c->Duree, 0)) * 2, true)
           : std::string();
}

namespace {

// The place of a placed course and the places per day; false otherwise.
bool PlaceDuJour(std::int32_t& place, std::int32_t& parJour) {
  const TCours* c = Cours();
  if (!c || !WinCours::EstPlace(c->Etat)) return false;
  parJour = WinPreference::InfosBaseCourante().PlacesParJour;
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
  const auto i = static_cast<std::size_t>(p % n);
  const std::string heure = i < horaires.size() ? horaires[i].Heure.str() : std::string();
  return ShortString<8>("  " + heure).str();
}

std::string TexteJourCours() {
  std::int32_t p = 0, n = 0;
  if (!PlaceDuJour(p, n)) return {};
  std::string texte;
  WinJoursOuvres::NomDuJourOuvre(p / n, texte);
  return texte;
}

std::string TexteNbPlacesPossiblesCours() {
  const TCours* c = Cours();
  if (!c || c->Parente == WinCours::CoursFils) return {};
  const std::uint32_t cours = WinCours::Unite().NumeroCourant();
  if (Services.ReevaluerCoursSiMarque) {
    Services.ReevaluerCoursSiMarque(cours);
    WinCours::Unite().AllerA(cours);
  }
  return IntToStr(WinCours::Unite().Tampon()->NbPlacesPossibles);
}

std::string TexteDisciplineCours(std::string_view separateur) {
  const TCours* c = Cours();
  if (!c || c->Discipline == 0) return {};
  if (!Aller(WinDiscipline::Unite(), c->Discipline)) return {};
  return WinDiscipline::NomEtLibelleDisciplineCourante(separateur);
}

void ListeProfesseursCours(TListeNumeros& liste, const TypeDomaineHebdomadaire& semaines) {
  WinAffRessource::TContexteLibelles c{semaines, nullptr, nullptr, &liste};
  RCR::ParcourirRessourcesDeGenreCoursCourant(RCR::Professeur, &WinAffRessource::ActionAjouterNumero,
                                              &c, false, false, false, semaines);
}

std::string TexteProfesseursCours(std::string_view separateur,
                                  const TypeDomaineHebdomadaire& semaines) {
  std::string texte;
  std::uint8_t genres = 0;
  WinAffRessource::TContexteLibelles c{semaines, &genres, &texte, nullptr};
  if (Cours())
    RCR::ParcourirRessourcesDeGenreCoursCourant(
        RCR::Professeur, &WinAffRessource::ActionAjouterLibelle, &c, false, false, false, semaines);
  return Separer(std::move(texte), separateur);
}

std::string TexteClassesCours(std::uint8_t& genres, std::string_view separateur,
                              const TypeDomaineHebdomadaire& semaines) {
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
  return static_cast<std::int32_t>(e.Groupes.size() + e.Classes.size() + e.Parties.size());
}

std::int32_t EffectifCours(const TypeDomaineHebdomadaire& semaines) {
  if (!Cours()) return 0;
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
    auto& v = sites[r ? r->Site : 0];
    if (std::find(v.begin(), v.end(), s) == v.end()) v.push_back(s);
  }
  std::string texte;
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
  if (c->Matiere == 1) return Traduction::Traduire("WinConstMatiereNonEncoreDesignee");
  if (!Aller(WinMatiere::Unite(), c->Matiere)) return {};
  const TMatiere& m = *WinMatiere::Unite().Tampon();
  const ShortString<9> debut(m.Code.str() + " - ");
  return ShortString<39>(debut.str() + m.Libelle.str()).str();
}

std::string TexteNombreSemainesCours(const TypeDomaineHebdomadaire& semaines, bool etoile) {
  const TCours* c = Cours();
  if (!c) return {};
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
  if (copie.Alternance == defaut) return TexteNombreSemainesCours(semaines, etoile);
  std::string texte;
  if (Aller(WinAlternance::Unite(), copie.Alternance)) {
    const TAlternance& a = *WinAlternance::Unite().Tampon();
    const std::string code = WinAlternance::CodeAlternanceCourante();
    const std::string fraction =
        Format("%d/%d", static_cast<std::int64_t>(a.Numerateur),
               static_cast<std::int64_t>(WinPreference::InfosBaseCourante().DenominateurAlternance));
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
  if (date - static_cast<double>(JourEntier(date)) != 0) {
    texte += ' ';
    texte += FormatDateTime(r.FormatHeureLong, date);
  }
  return texte;
}

std::string TexteDateModificationCours() {
  const TCours* c = Cours();
  if (!c || !(c->DerniereModif > 0)) return {};
  const TDateTime d = c->DerniereModif;
  const std::string format = Regional().FormatDateCourt;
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
  WinCours::Unite().AllerA(cours);
  const std::string g =
      Services.NomGroupeServiceGEPDuCours ? Services.NomGroupeServiceGEPDuCours(cours) : "";
  return !g.empty() && g == n ? n : std::string();
}

void Initialiser() {
  Crochets::Declarer("WinAffMatiere::Services", "zem_ui_lists", Services,
                     {
                         ZEM_CROCHET_PROVISOIRE(TServices, NomGroupeServiceGEPDuCours),
                         ZEM_CROCHET_PROVISOIRE(TServices, ReevaluerCoursSiMarque),
                     });
  Traduction::AjouterTextes(Textes);
}

void Finaliser() { Services = {}; }

}  // namespace zem::WinAffMatiere
