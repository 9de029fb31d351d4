#pragma once
// The pictures of a course's export status to the marks product: exported as
// a teaching service ("S"), exported with its timetable ("E"), kept out of the
// export (the red cross). The course list's column and the export window's
// counts draw them through this one routine, so that the user reads the same
// picture in both.

#include <QPixmap>
#include <QRect>

namespace zem {

class TCanevas;

namespace PictogrammesExport {

enum class TStatut { Service, Cours, PasExporte };

// The picture centred in the zone. With Avertissement, the letter is red: the
// course goes out with an anomaly (no effect on a course kept out).
void Dessiner(TCanevas& Canevas, TStatut Statut, bool Avertissement, const QRect& Zone);

// The same picture on a white square of Taille pixels.
QPixmap Pictogramme(TStatut Statut, bool Avertissement = false, int Taille = 16);

}  // namespace PictogrammesExport
}  // namespace zem
