/*
 * Keeps the shared summary in step as meetings enter and leave the selection. A meeting's record
 * is turned into (element, kind) pairs, and one count is raised or lowered for each pair. A single
 * addition walks the element list, while a batch goes through a temporary index and rebuilds the
 * list once at its end; both must give the same result. Whenever nodes come or go, the sizes and
 * starts per kind are computed again, since the row lookups rest on them.
 */
#include "features/meetings/WinRbRct.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <unordered_map>
#include <unordered_set>

#include "model/meetings/WinRelationRencontreResponsable.h"
#include "model/meetings/WinRencontre.h"
#include "framework/Traduction.h"
#include "model/relations/WinRelationSessionRencontreProfSalle.h"
#include "model/resources/WinSalle.h"

namespace zem {

// The binary search needs Rencontres sorted, so whatever inserts a meeting must keep the order.
bool TResumeSelectionRencontres::Contient(std::uint32_t rencontre) const {
  return std::binary_search(Rencontres.begin(), Rencontres.end(), rencontre);
}

namespace WinRbRct {

namespace {

// The keys must stay the ones LibelleGenreResume asks for.
const Traduction::TTexte Textes[] = {
    {"WinRbRctMatiere", "Matières"},
    {"WinRbRctProfesseur", "Professeurs"},
    {"WinRbRctEleve", "Élèves"},
    {"WinRbRctEleveAsterix", "Élèves (*)"},
    {"WinRbRctResponsable", "Responsables"},
    {"WinRbRctSalle", "Salles"},
};

// The items a meeting involves, the current RENCONTRE record: (element, kind).
std::vector<std::pair<std::uint32_t, std::uint8_t>> ElementsDeLaRencontre(
    std::uint32_t rencontre, WinRelationSessionRencontreProfSalle::TSallesDesProfesseurs& salles) {
  std::vector<std::pair<std::uint32_t, std::uint8_t>> v;
  const TRencontre* r = WinRencontre::Unite().Vue().Si(rencontre);
  if (!r) return v;
  // These three are pushed without a test for 0. Element 0 is also the title node of its kind, so
  // a meeting without a subject raises that title's count from 1 to 2, and its removal brings it
  // back to 1 without erasing the title.
  v.emplace_back(r->PointeurMatiere, ResumeMatiere);
  v.emplace_back(r->PointeurProfesseur, ResumeProfesseur);
  v.emplace_back(r->PointeurEleve, ResumeEleve);
  WinRelationRencontreResponsable::ParcourirResponsablesDeLaRencontre(rencontre, [&] {
    v.emplace_back(WinRelationRencontreResponsable::Unite().Tampon()->Responsable, ResumeResponsable);
    return false;
  });
  const std::uint32_t salle = salles.Salle(r->PointeurProfesseur, r->PointeurSessionRencontre);
  if (salle != 0 && salle != salles.ParDefaut()) v.emplace_back(salle, ResumeSalle);
  return v;
}

std::vector<std::pair<std::uint32_t, std::uint8_t>> ElementsDeLaRencontre(std::uint32_t rencontre) {
  WinRelationSessionRencontreProfSalle::TSallesDesProfesseurs salles;
  return ElementsDeLaRencontre(rencontre, salles);
}

// Needed after each insertion or removal of a node. With 1, 3, 1, 1 and 2 nodes in the five kinds,
// the starts become 1, 2, 5, 6 and 7.
void Recompter(TResumeSelectionRencontres& resume) {
  std::fill(std::begin(resume.NombreGenre), std::end(resume.NombreGenre), 0);
  for (const TElementResume& e : resume.Elements)
    if (e.Genre < NombreGenresResume) ++resume.NombreGenre[e.Genre];
  std::uint32_t debut = 1;
  for (int k = 0; k < NombreGenresResume; ++k) {
    resume.DebutGenre[k] = debut;
    debut += static_cast<std::uint32_t>(resume.NombreGenre[k]);
  }
}

}  // namespace

TResumeSelectionRencontres& ResumeSelectionRencontres() {
  static TResumeSelectionRencontres resume;
  return resume;
}

void ReinitialiserResume(TResumeSelectionRencontres& resume, std::uint32_t) {
  resume.Rencontres.clear();
  resume.Elements.clear();
  resume.DureeTotale = 0;
  // Pushed in ascending kind, the order that the insertions and row lookups count on. The count of
  // 1 belongs to the title itself and keeps it from reaching 0.
  for (std::uint8_t k = 0; k < NombreGenresResume; ++k) resume.Elements.push_back({0, k, 1});
  Recompter(resume);
}

void AjouterAuResume(std::uint32_t element, std::int32_t nombre, TResumeSelectionRencontres& resume,
                     std::uint8_t genre) {
  auto& v = resume.Elements;
  for (TElementResume& e : v)
    if (e.Element == element && e.Genre == genre) {
      // The number of nodes is unchanged here, so the starts per kind stay right without
      // Recompter.
      e.Nombre += nombre;
      return;
    }
  // After the last node whose kind is not greater.
  auto apres = std::find_if(v.begin(), v.end(), [&](const TElementResume& e) { return e.Genre > genre; });
  v.insert(apres, TElementResume{element, genre, nombre});
  Recompter(resume);
}

void RetirerDuResume(std::uint32_t element, std::int32_t nombre, TResumeSelectionRencontres& resume,
                     std::uint8_t genre) {
  auto& v = resume.Elements;
  auto it = std::find_if(v.begin(), v.end(), [&](const TElementResume& e) {
    return e.Element == element && e.Genre == genre;
  });
  if (it == v.end()) return;
  it->Nombre -= nombre;
  // Above 0 the node keeps its place, so the list's order and the starts do not move.
  if (it->Nombre > 0) return;
  v.erase(it);
  Recompter(resume);
}

void AjouterRencontreAuResume(std::uint32_t rencontre, TResumeSelectionRencontres& resume) {
  const TRencontre* r = WinRencontre::Unite().Vue().Si(rencontre);
  if (!r || resume.Contient(rencontre)) return;
  if (resume.Elements.empty()) ReinitialiserResume(resume, r->PointeurSessionRencontre);
  // A negative length counts as 0; the batch and the removal clamp it in the same way, so that a
  // meeting takes out what it put in.
  const std::uint32_t duree = static_cast<std::uint32_t>(std::max(0, r->Duree));
  resume.DureeTotale = resume.Rencontres.empty() ? duree : resume.DureeTotale + duree;
  resume.Rencontres.insert(
      std::lower_bound(resume.Rencontres.begin(), resume.Rencontres.end(), rencontre), rencontre);
  for (const auto& [element, genre] : ElementsDeLaRencontre(rencontre))
    AjouterAuResume(element, 1, resume, genre);
}

void AjouterRencontresAuResume(const std::vector<std::uint32_t>& rencontres,
                               TResumeSelectionRencontres& resume) {
  // Each item found through an index rather than a walk of the summary, each
  // new item kept apart by kind and put at its kind's end once: a whole
  // session's tens of thousands of meetings are selected at once.
  WinRelationSessionRencontreProfSalle::TSallesDesProfesseurs salles;
  std::unordered_map<std::uint64_t, TElementResume*> index;
  std::deque<TElementResume> nouveaux[NombreGenresResume];
  // Catches a number given twice in the input: resume.Rencontres is only updated after the loop,
  // so Contient cannot see the meetings already taken in this call.
  std::unordered_set<std::uint32_t> prises;
  std::vector<std::uint32_t> ajoutees;
  bool indexe = false;
  const bool vide = resume.Rencontres.empty();
  std::uint32_t duree = 0;
  const auto cle = [](std::uint32_t element, std::uint8_t genre) {
    // The kind sits above the 32 bits of the element, so equal numbers in two kinds stay apart:
    // kind 2 with element 7 gives 0x200000007.
    return (std::uint64_t{genre} << 32) | element;
  };
  for (const std::uint32_t rencontre : rencontres) {
    const TRencontre* r = WinRencontre::Unite().Vue().Si(rencontre);
    if (!r || resume.Contient(rencontre) || !prises.insert(rencontre).second) continue;
    if (resume.Elements.empty()) ReinitialiserResume(resume, r->PointeurSessionRencontre);
    if (!indexe) {
      // Filled after the possible reset above, so that the titles are in it. The pointers hold
      // because resume.Elements is not resized again before the loop ends.
      for (TElementResume& e : resume.Elements) index.emplace(cle(e.Element, e.Genre), &e);
      indexe = true;
    }
    duree += static_cast<std::uint32_t>(std::max(0, r->Duree));
    ajoutees.push_back(rencontre);
    for (const auto& [element, genre] : ElementsDeLaRencontre(rencontre, salles)) {
      const auto it = index.find(cle(element, genre));
      if (it != index.end()) {
        it->second->Nombre += 1;
      } else {
        // A meeting's items are of the summary's kinds.
        nouveaux[genre].push_back(TElementResume{element, genre, 1});
        // A deque keeps the addresses of its elements when it grows at the end, so this pointer
        // survives later push_back calls; a vector's would not.
        index.emplace(cle(element, genre), &nouveaux[genre].back());
      }
    }
  }
  if (ajoutees.empty()) return;
  resume.DureeTotale = vide ? duree : resume.DureeTotale + duree;
  std::sort(ajoutees.begin(), ajoutees.end());
  std::vector<std::uint32_t> toutes;
  toutes.reserve(resume.Rencontres.size() + ajoutees.size());
  // Both lists are sorted and share no meeting, so the merge is sorted and without duplicates.
  std::merge(resume.Rencontres.begin(), resume.Rencontres.end(), ajoutees.begin(), ajoutees.end(),
             std::back_inserter(toutes));
  resume.Rencontres = std::move(toutes);
  // The summary's kinds ascend: each new item after the last of its kind.
  std::vector<TElementResume> elements;
  // The index holds one key per distinct node, old or new, which is the final size.
  elements.reserve(index.size());
  std::size_t i = 0;
  for (std::uint8_t k = 0; k < NombreGenresResume; ++k) {
    // Copies the old nodes of kind k before its new ones. Old teachers 4 and 9 with new teacher 6
    // give 4, 9, 6, as one-by-one additions would.
    while (i < resume.Elements.size() && resume.Elements[i].Genre <= k)
      elements.push_back(resume.Elements[i++]);
    elements.insert(elements.end(), nouveaux[k].begin(), nouveaux[k].end());
  }
  while (i < resume.Elements.size()) elements.push_back(resume.Elements[i++]);
  // The pointers kept in the index are dead from here on.
  resume.Elements = std::move(elements);
  Recompter(resume);
}

void RetirerRencontreDuResume(std::uint32_t rencontre, TResumeSelectionRencontres& resume) {
  auto it = std::lower_bound(resume.Rencontres.begin(), resume.Rencontres.end(), rencontre);
  if (it == resume.Rencontres.end() || *it != rencontre) return;
  const TRencontre* r = WinRencontre::Unite().Vue().Si(rencontre);
  // The items come from the record as it is now, so a meeting must leave the summary before its
  // subject, teacher, student, parents or room change; otherwise other counts than those raised
  // would be lowered. This touches only Elements, so the iterator on Rencontres stays valid.
  for (const auto& [element, genre] : ElementsDeLaRencontre(rencontre))
    RetirerDuResume(element, 1, resume, genre);
  resume.Rencontres.erase(it);
  if (resume.Rencontres.empty()) {
    resume.DureeTotale = 0;
  } else if (r) {
    const std::uint32_t duree = static_cast<std::uint32_t>(std::max(0, r->Duree));
    // Stops at 0, as an unsigned subtraction would wrap to a huge total if the length had grown
    // since the meeting was added.
    resume.DureeTotale = resume.DureeTotale > duree ? resume.DureeTotale - duree : 0;
  }
}

// Checks each meeting against the store and keeps the sorted order. One lost record is enough to
// rebuild the whole summary, because the items of a deleted meeting can no longer be read and so
// cannot be counted down.
std::vector<std::uint32_t> RencontresDuResume(TResumeSelectionRencontres& resume) {
  std::vector<std::uint32_t> v;
  bool perdues = false;
  for (std::uint32_t r : resume.Rencontres) {
    if (WinRencontre::Unite().Vue().Si(r))
      v.push_back(r);
    else
      perdues = true;
  }
  if (perdues) {
    // Deleted elsewhere: the summary is made again from the ones left.
    ReinitialiserResume(resume, 0);
    AjouterRencontresAuResume(v, resume);
  }
  return v;
}

const TElementResume* ElementDeLaLigne(std::int32_t ligne, std::int32_t liste,
                                       const TResumeSelectionRencontres& resume) {
  if (liste < 0 || liste >= NombreGenresResume || ligne < 0) return nullptr;
  std::int64_t position = ligne;
  // Adds up the sizes of the kinds before this one. With sizes 1, 3, 1, 1 and 2, row 0 of list 2
  // is index 4, the title of the third kind. A row past the end of its own list falls into the
  // next kind; null comes only past the whole summary.
  for (int j = 0; j < liste; ++j) position += resume.NombreGenre[j];
  if (position >= static_cast<std::int64_t>(resume.Elements.size())) return nullptr;
  return &resume.Elements[static_cast<std::size_t>(position)];
}

std::uint8_t GenreDeLaLigne(std::uint32_t position, const TResumeSelectionRencontres& resume,
                            bool& titre) {
  std::uint8_t genre = 0;
  for (std::uint8_t k = 0; k < NombreGenresResume; ++k)
    if (resume.DebutGenre[k] <= position) genre = k;
  titre = resume.DebutGenre[genre] == position;
  return genre;
}

std::string LibelleGenreResume(std::uint8_t genre, std::uint8_t type) {
  // Masks the high bit, so 0x82 is read as kind 2.
  switch (genre & 0x7F) {
    case ResumeMatiere: return Traduction::Traduire("WinRbRctMatiere");
    case ResumeProfesseur: return Traduction::Traduire("WinRbRctProfesseur");
    case ResumeEleve:
      return Traduction::Traduire(type == 3 ? "WinRbRctEleveAsterix" : "WinRbRctEleve");
    case ResumeResponsable: return Traduction::Traduire("WinRbRctResponsable");
    case ResumeSalle: return Traduction::Traduire("WinRbRctSalle");
    default: return {};
  }
}

void Initialiser() {
  Traduction::AjouterTextes(Textes);
  // Gives the views their five titles before any meeting is selected.
  ReinitialiserResume(ResumeSelectionRencontres(), 0);
}

}  // namespace WinRbRct
}  // namespace zem
