/*
 * Writes the timetable out as fixed-size binary records, one ".TEV" file per kind of resource.
 * Each file's function opens a TFichierVS, walks its table in index order without the default
 * record, fills a zeroed buffer and writes it. The first failure is kept in the shared result and
 * ends the run. Teachers' records also carry their week: ConstruirePERS sorts the courses by
 * starting half-hour, PlacerCours cuts them into one-hour slots, RemplirCreneau writes each slot,
 * and CompleterCreneauxVides blanks the rest. Blanking must come last, because a zero byte is what
 * marks a slot as free.
 */
#include "exchange/text/EcritureVS589.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>

#include "framework/FIO.h"
#include "model/UniteTable.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinEffectif.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"

namespace zem::FicExportation {
namespace {

using TEnregistrement = std::vector<std::uint8_t>;
namespace fs = std::filesystem;
namespace R = WinRelationCoursRessource;

// A file of fixed records: the previous one kept as ".BAK" (an older ".BAK"
// lost), then the new one created empty; each record written once built.
class TFichierVS {
 public:
  // The result is held by reference, so it must outlive this object. Any step that fails returns
  // with the stream unopened, which makes Ouvert false; a missing ".TEV" simply leaves nothing to
  // back up.
  TFichierVS(std::string_view dossier, const char* racine, TResultatVS589& resultat)
      : resultat_(resultat) {
    nom_ = std::string(racine) + ".TEV";
    const fs::path tev = FIO::VersChemin(FIO::JoindreChemin(dossier, nom_));
    const fs::path bak = FIO::VersChemin(FIO::JoindreChemin(dossier, std::string(racine) + ".BAK"));
    std::error_code e;
    if (fs::exists(bak, e) && !fs::remove(bak, e)) {
      Echec(e.message());
      return;
    }
    if (fs::exists(tev, e)) {
      fs::rename(tev, bak, e);
      if (e) {
        Echec(e.message());
        return;
      }
    }
    flux_.open(tev, std::ios::binary | std::ios::trunc);
    if (!flux_) Echec(std::strerror(errno));
  }
  ~TFichierVS() {
    if (!flux_.is_open()) return;
    // Closing flushes what is still buffered, so a write can fail as late as here.
    flux_.close();
    if (!flux_ && resultat_.Reussi) Echec(std::strerror(errno));
  }
  TFichierVS(const TFichierVS&) = delete;
  TFichierVS& operator=(const TFichierVS&) = delete;

  bool Ouvert() const { return resultat_.Reussi && flux_.is_open(); }
  void Ecrire(const TEnregistrement& e) {
    if (!Ouvert()) return;
    flux_.write(reinterpret_cast<const char*>(e.data()), static_cast<std::streamsize>(e.size()));
    if (!flux_) Echec(std::strerror(errno));
  }

 private:
  void Echec(const std::string& raison) {
    // Later failures are ignored so that the file name and reason stay those of the first one.
    if (!resultat_.Reussi) return;
    resultat_.Reussi = false;
    resultat_.Fichier = nom_;
    resultat_.Raison = raison;
  }
  TResultatVS589& resultat_;
  std::string nom_;
  std::ofstream flux_;
};

// The subject key: the first four characters of the label, padded.
std::string CleMatiere(std::uint32_t matiere) {
  const TMatiere* m = WinMatiere::Unite().Vue().Si(matiere);
  std::string cle = m ? std::string(m->Libelle.vue().substr(0, 4)) : std::string();
  // Pads a short label ("EPS" becomes "EPS "); an unknown subject gives four spaces.
  cle.resize(4, ' ');
  return cle;
}

// The level of a class as the file counts it: its record number, 0 above 9.
std::int16_t NiveauClasse(std::uint32_t classe) {
  const TClasse* c = WinClasse::Unite().Vue().Si(classe);
  // An unknown class counts as level 0 too.
  const std::uint32_t n = c ? c->Niveau : 0;
  return static_cast<std::int16_t>(n > 9 ? 0 : n);
}

// Low byte first, whatever the machine: 300 (0x012C) is stored as 2C 01. Bits above the sixteenth
// are dropped.
void Ecrire16(TEnregistrement& e, std::size_t decalage, std::uint32_t valeur) {
  e[decalage] = static_cast<std::uint8_t>(valeur & 0xFF);
  e[decalage + 1] = static_cast<std::uint8_t>((valeur >> 8) & 0xFF);
}

// The records of a table in an index, its default record passed over.
template <class U>
std::vector<std::uint32_t> SansLePremier(U& unite, std::uint32_t index) {
  std::vector<std::uint32_t> n = unite.NumerosDansLOrdre(index);
  const std::uint32_t d = unite.NumeroParDefaut();
  // The default record is removed by its number, so its place in the index doesn't matter; the
  // others keep their order.
  n.erase(std::remove(n.begin(), n.end(), d), n.end());
  return n;
}

// Offsets of the fields of slot j (1-based) of a line.
constexpr std::size_t TailleLigne = 1380;
std::size_t DivisionVS(int ligne, int j) { return ligne * TailleLigne + 8 * static_cast<std::size_t>(j - 1); }
std::size_t MatiereVS(int ligne, int j) { return ligne * TailleLigne + 480 + 5 * static_cast<std::size_t>(j - 1); }
std::size_t CodeVS(int ligne, int j) { return ligne * TailleLigne + 780 + 2 * static_cast<std::size_t>(j - 1); }
std::size_t SalleVS(int ligne, int j) { return ligne * TailleLigne + 900 + 8 * static_cast<std::size_t>(j - 1); }

bool CreneauLibre(const TEnregistrement& e, int ligne, int j) {
  // These are the length bytes: EcrireTexteFixe sets them to the field width even for an empty
  // text, so zero means never written.
  return e[DivisionVS(ligne, j)] == 0 && e[MatiereVS(ligne, j)] == 0 && e[SalleVS(ligne, j)] == 0;
}

// Half-hours per place: 1 with two places an hour, 2 with one.
int DemiHeuresParPlace() {
  return WinPreference::InfosBaseCourante().PlacesParHeure >= 2 ? 1 : 2;
}

// The teachers' course links, gathered once per run: teacher -> courses in
// the links' order.
std::map<std::uint32_t, std::vector<std::uint32_t>> CoursDesProfesseurs() {
  std::map<std::uint32_t, std::vector<std::uint32_t>> r;
  const auto vue = R::Unite().Vue();
  for (std::uint32_t n : R::Unite().NumerosDansLOrdre(R::IndexRessource)) {
    const TRelationCoursRessource* l = vue.Si(n);
    // A teacher without a course gets no entry, which is why the callers use find and fall back on
    // an empty list.
    if (l && l->GenreRessource == R::Professeur) r[l->Ressource].push_back(l->Cours);
  }
  return r;
}

// Courses are first laid in a table by starting half-hour, then placed in time order, the week-B
// column last. A week-B course thus takes the second line when its starting slot is already
// filled.
TEnregistrement ConstruirePERS(std::uint32_t professeur, const std::vector<std::uint32_t>& cours) {
  TEnregistrement e(TaillePERS, 0);
  const TProfesseur* p = WinProfesseur::Unite().Vue().Si(professeur);
  EcrireTexteFixe(e, 2760, 16, p ? p->Nom.vue() : std::string_view());
  const TypeInfosBase& b = WinPreference::InfosBaseCourante();
  const int parPlace = DemiHeuresParPlace();
  // Column A every course but the week-B ones, column B those.
  std::array<std::array<std::uint32_t, DemiHeuresTable>, 2> table{};
  auto& C = WinCours::Unite();
  TGardePosition position(C);
  for (std::uint32_t n : cours) {
    const TCours* c = C.Vue().Si(n);
    if (!c || c->Parente == WinCours::CoursPereDeFils || c->StatutCours == WinCours::ConseilDeClasse ||
        !c->DansDomaine)
      continue;
    // A child's own place counts from its parent's: the week's place is
    // the one the course takes.
    C.AllerA(n);
    // Takes no argument: it reads the course AllerA has just made current, so the two calls must
    // stay together.
    const std::int32_t place = WinCours::PlaceCoursCourant();
    if (place < 0 || place >= b.PlacesParSemaine) continue;
    // Place 9 becomes half-hour 18 with one place an hour, and stays 9 with two.
    const std::int64_t h = static_cast<std::int64_t>(place) * parPlace;
    if (h >= DemiHeuresTable) continue;  // past the 60th hour
    // Two courses of one column starting at the same half-hour share a cell: the later in the list
    // replaces the earlier.
    table[c->Periode == WinFrequence::SemaineB ? 1 : 0][static_cast<std::size_t>(h)] = n;
  }
  // The week's length in half-hours: 5 days of 10 hours give 100. Courses starting beyond it are
  // not placed.
  const std::int64_t fin =
      std::min<std::int64_t>(static_cast<std::int64_t>(b.JoursParSemaine) * b.HeuresParJour * 2, DemiHeuresTable);
  for (const auto& colonne : table)
    for (std::int64_t h = 0; h < fin; h += parPlace)
      if (colonne[static_cast<std::size_t>(h)]) PlacerCours(e, colonne[static_cast<std::size_t>(h)], static_cast<int>(h));
  CompleterCreneauxVides(e);
  return e;
}

}  // namespace

// Takes n + 1 bytes, which the caller must have room for. The first holds the width n, not the
// text's length; a longer text is cut, a shorter one padded: "6A" in 7 gives 7, '6', 'A' and five
// spaces.
void EcrireTexteFixe(std::vector<std::uint8_t>& e, std::size_t decalage, std::size_t n, std::string_view texte) {
  e[decalage] = static_cast<std::uint8_t>(n);
  for (std::size_t i = 0; i < n; ++i) e[decalage + 1 + i] = i < texte.size() ? static_cast<std::uint8_t>(texte[i]) : ' ';
}

// One record covers a run of neighbouring subjects whose codes share their first four characters,
// case ignored. Its code and label are those of the run's first subject.
TResultatVS589 EcrireDisciplines(std::string_view dossier) {
  TResultatVS589 r;
  TFichierVS f(dossier, "DISCI", r);
  if (!f.Ouvert()) return r;
  const auto vue = WinMatiere::Unite().Vue();
  const std::vector<std::uint32_t> matieres = SansLePremier(WinMatiere::Unite(), WinMatiere::IndexLibelleCode);
  auto code4 = [&vue](std::uint32_t m) {
    std::string c(vue[m].Code.vue().substr(0, 4));
    // The cast is needed because toupper is undefined for a negative char, which an accented
    // letter may be.
    for (char& x : c) x = static_cast<char>(std::toupper(static_cast<unsigned char>(x)));
    return c;
  };
  for (std::size_t i = 0; i < matieres.size();) {
    const TMatiere& premiere = vue[matieres[i]];
    TEnregistrement e(TailleDISCI, 0);
    EcrireTexteFixe(e, 0, 5, premiere.Code.vue());
    EcrireTexteFixe(e, 6, 30, premiere.Libelle.vue());
    int entrees = 0;
    EcrireTexteFixe(e, 37, 4, CleMatiere(matieres[i]));
    ++entrees;
    const std::string groupe = code4(matieres[i]);
    // The ++i steps past the first subject, so the outer loop always advances. Subjects beyond the
    // fourteenth key are consumed without being written.
    for (++i; i < matieres.size() && code4(matieres[i]) == groupe; ++i)
      if (entrees < 14) EcrireTexteFixe(e, 37 + 5 * static_cast<std::size_t>(entrees++), 4, CleMatiere(matieres[i]));
    for (; entrees < 14; ++entrees) EcrireTexteFixe(e, 37 + 5 * static_cast<std::size_t>(entrees), 4, "");
    f.Ecrire(e);
  }
  return r;
}

TResultatVS589 EcrireClasses(std::string_view dossier) {
  TResultatVS589 r;
  TFichierVS f(dossier, "CLASSE", r);
  if (!f.Ouvert()) return r;
  for (std::uint32_t n : SansLePremier(WinClasse::Unite(), WinClasse::IndexNom)) {
    TEnregistrement e(TailleCLASSE, 0);
    // The name fills bytes 0 to 7 with its length byte, the level 8 and 9, the head count 10 and
    // 11.
    EcrireTexteFixe(e, 0, 7, WinClasse::Unite().Vue()[n].Nom.vue());
    Ecrire16(e, 8, static_cast<std::uint16_t>(NiveauClasse(n)));
    Ecrire16(e, 10, WinEffectif::EffectifRessource(TGenreRessource::Classe, n));
    f.Ecrire(e);
  }
  return r;
}

TResultatVS589 EcrirePartiesDeClasse(std::string_view dossier) {
  TResultatVS589 r;
  TFichierVS f(dossier, "PCLASSE", r);
  if (!f.Ouvert()) return r;
  for (std::uint32_t n : SansLePremier(WinPartieDeClasse::Unite(), WinPartieDeClasse::IndexPartitionNom)) {
    const TPartieDeClasse& p = WinPartieDeClasse::Unite().Vue()[n];
    const TClasse* c = WinClasse::Unite().Vue().Si(p.Classe);
    TEnregistrement e(TaillePCLASSE, 0);
    EcrireTexteFixe(e, 0, 7, p.Nom.vue());
    // The level is that of the class the part belongs to; when that class isn't found, the level
    // is 0 and the class name below is blank.
    Ecrire16(e, 8, static_cast<std::uint16_t>(NiveauClasse(p.Classe)));
    Ecrire16(e, 10, WinEffectif::EffectifRessource(TGenreRessource::PartieDeClasse, n));
    EcrireTexteFixe(e, 12, 7, c ? c->Nom.vue() : std::string_view());
    f.Ecrire(e);
  }
  return r;
}

TResultatVS589 EcrireGroupes(std::string_view dossier) {
  TResultatVS589 r;
  TFichierVS f(dossier, "GROUPE", r);
  if (!f.Ouvert()) return r;
  for (std::uint32_t n : SansLePremier(WinGroupe::Unite(), WinGroupe::IndexNom)) {
    TEnregistrement e(TailleGROUPE, 0);
    EcrireTexteFixe(e, 0, 7, WinGroupe::Unite().Vue()[n].Nom.vue());
    std::size_t k = 0;
    WinRelationGroupeComposante::ParcourirComposantesDuGroupe(n, [&e, &k](std::uint8_t genre, std::uint32_t c) {
      // Tested before writing, so an eleventh component can't run past the ten name fields.
      if (k >= 10) return true;
      const std::string_view nom = genre == WinRelationGroupeComposante::GenreClasse
                                       ? WinClasse::Unite().Vue()[c].Nom.vue()
                                       : WinPartieDeClasse::Unite().Vue()[c].Nom.vue();
      // The third component (k = 2) goes to byte 24.
      EcrireTexteFixe(e, 8 + 8 * k++, 7, nom);
      return false;
    });
    for (; k < 10; ++k) EcrireTexteFixe(e, 8 + 8 * k, 7, "");
    f.Ecrire(e);
  }
  return r;
}

TResultatVS589 EcrireSalles(std::string_view dossier) {
  TResultatVS589 r;
  TFichierVS f(dossier, "SALLE", r);
  if (!f.Ouvert()) return r;
  for (std::uint32_t n : SansLePremier(WinSalle::Unite(), WinSalle::IndexNom)) {
    TEnregistrement e(TailleSALLE, 0);
    EcrireTexteFixe(e, 0, 7, WinSalle::Unite().Vue()[n].Nom.vue());
    f.Ecrire(e);
  }
  return r;
}

TResultatVS589 EcrirePersonnels(std::string_view dossier) {
  TResultatVS589 r;
  TFichierVS f(dossier, "PERS", r);
  if (!f.Ouvert()) return r;
  // Gathered once before the loop, sparing a walk of the whole link table for each teacher.
  const auto cours = CoursDesProfesseurs();
  const std::vector<std::uint32_t> aucun;
  const std::uint32_t parDefaut = WinProfesseur::Unite().NumeroParDefaut();
  for (std::uint32_t n : WinProfesseur::Unite().NumerosDansLOrdre(WinProfesseur::IndexNoms)) {
    const TProfesseur& p = WinProfesseur::Unite().Vue()[n];
    if (n == parDefaut || p.NombreDOccurences != 1) continue;
    const auto i = cours.find(n);
    // A teacher without courses still gets a record, with every slot blank.
    f.Ecrire(ConstruirePERS(n, i == cours.end() ? aucun : i->second));
    if (!f.Ouvert()) break;
  }
  return r;
}

TResultatVS589 EcrireFichiersVS589(std::string_view dossier) {
  for (auto ecrire : {&EcrireDisciplines, &EcrireClasses, &EcrirePartiesDeClasse, &EcrireGroupes, &EcrireSalles,
                      &EcrirePersonnels}) {
    // Files already written stay in place when a later one fails.
    TResultatVS589 r = ecrire(dossier);
    if (!r.Reussi) return r;
  }
  return {};
}

// Builds the same bytes as the file's record, but walks all the links for a single teacher and
// doesn't apply the filter of EcrirePersonnels.
std::vector<std::uint8_t> ConstruireEnregistrementPERS(std::uint32_t professeur) {
  const auto cours = CoursDesProfesseurs();
  const auto i = cours.find(professeur);
  return ConstruirePERS(professeur, i == cours.end() ? std::vector<std::uint32_t>{} : i->second);
}

// Slot j covers half-hours 2(j - 1) and 2(j - 1) + 1. A course of three half-hours starting at h =
// 3 takes the second half of slot 2 ('F'), then the whole of slot 3 (' '). Starting at h = 4, it
// takes slot 3 whole and the first half of slot 4 ('D').
void PlacerCours(std::vector<std::uint8_t>& e, std::uint32_t cours, int h) {
  const TCours* c = WinCours::Unite().Vue().Si(cours);
  if (!c) return;
  int n = c->Duree * DemiHeuresParPlace();
  int j = h / 2 + 1;
  if (j > CreneauxParLigne) return;
  // Chosen on the starting slot alone, then kept for the whole course.
  const int ligne = CreneauLibre(e, 0, j) ? 0 : 1;
  // A week letter replaces the half-hour code in every slot of the course.
  const char semaine = c->Periode == WinFrequence::SemaineA ? 'P' : c->Periode == WinFrequence::SemaineB ? 'I' : 0;
  auto remplir = [&](char code) {
    // Slots past the end of the line are counted but not written, which cuts a course that
    // overruns.
    if (j <= CreneauxParLigne) RemplirCreneau(e, ligne, j, cours, semaine ? semaine : code);
    ++j;
  };
  if (h % 2 == 1) {
    remplir('F');
    --n;
  }
  for (; n >= 2; n -= 2) remplir(' ');
  if (n == 1) remplir('D');
}

void RemplirCreneau(std::vector<std::uint8_t>& e, int ligne, int j, std::uint32_t cours, char code) {
  const TCours* c = WinCours::Unite().Vue().Si(cours);
  // The course's first link at or after the groups in (course, genre,
  // resource) order: a group, class or part gives the division; a room
  // only when the course has none of them.
  std::string division;
  std::string_view salle;
  bool avecSalle = false;
  const auto liens = R::Unite().Vue();
  for (std::uint32_t l : R::RelationsDuCours(cours)) {
    const TRelationCoursRessource* r = liens.Si(l);
    // Relies on the numeric order of the genres, with groups, classes, parts and rooms lying
    // between Groupe and Salle.
    if (!r || r->GenreRessource < R::Groupe || r->GenreRessource > R::Salle) continue;
    switch (r->GenreRessource) {
      case R::Groupe:
        if (const TGroupe* g = WinGroupe::Unite().Vue().Si(r->Ressource)) division = g->Nom.str();
        break;
      case R::Classe:
        if (const TClasse* k = WinClasse::Unite().Vue().Si(r->Ressource)) division = k->Nom.str();
        break;
      case R::PartieDeClasse:
        if (const TPartieDeClasse* p = WinPartieDeClasse::Unite().Vue().Si(r->Ressource)) division = p->Nom.str();
        break;
      default:
        if (const TSalle* s = WinSalle::Unite().Vue().Si(r->Ressource)) {
          salle = s->Nom.vue();
          avecSalle = true;
        }
    }
    // Leaves the loop over the links, not the switch: the first link that qualifies decides, even
    // when its resource isn't found.
    break;
  }
  EcrireTexteFixe(e, DivisionVS(ligne, j), 7, division);
  EcrireTexteFixe(e, MatiereVS(ligne, j), 4, CleMatiere(c ? c->Matiere : 0));
  EcrireTexteFixe(e, CodeVS(ligne, j), 1, std::string_view(&code, 1));
  // Without a room the field is left untouched, and CompleterCreneauxVides passes the slot over
  // because its code is set.
  if (avecSalle) EcrireTexteFixe(e, SalleVS(ligne, j), 7, salle);
}

void CompleterCreneauxVides(std::vector<std::uint8_t>& e) {
  for (int ligne = 0; ligne < 2; ++ligne)
    for (int j = 1; j <= CreneauxParLigne; ++j) {
      // The + 1 skips the length byte to test the code itself, which PlacerCours never leaves at
      // zero: even a full hour is a space.
      if (e[CodeVS(ligne, j) + 1] != 0) continue;
      EcrireTexteFixe(e, DivisionVS(ligne, j), 7, "");
      EcrireTexteFixe(e, MatiereVS(ligne, j), 4, "");
      EcrireTexteFixe(e, CodeVS(ligne, j), 1, "");
      EcrireTexteFixe(e, SalleVS(ligne, j), 7, "");
    }
}

}  // namespace zem::FicExportation
