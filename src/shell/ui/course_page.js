// Injected into every frame of the pages the browser pane shows. It tells the program the frame's
// name and address (a navigation request does not say which frame it fills), and marks the
// exercises the student has answered cleanly. The program fills in the marks below when it
// injects the script and sends new ones with a "velsoraCourse" message.
(function () {
  'use strict';
  const course = /*COURSE*/ { done: [], next: null };

  console.log('velsora-frame\t' + window.name + '\t' + location.href);

  // The exercise id of a link: the file name of the exercise, without ".hm".
  function exerciseId(link) {
    const match = /hmopen.*?([^/]+)\.hm$/.exec(link.getAttribute('href') || '');
    return match ? match[1] : '';
  }

  function apply(marks) {
    const done = new Set(marks.done);
    for (const link of document.querySelectorAll('a.exercise')) {
      link.classList.toggle('done', done.has(exerciseId(link)));
    }
    const slot = document.getElementById('continue');
    if (!slot) {
      return;
    }
    slot.textContent = '';
    slot.hidden = !marks.next;
    if (marks.next) {
      const link = document.createElement('a');
      link.className = 'exercise';
      link.href = 'hmopen' + marks.next.path;
      link.textContent = marks.next.title;
      slot.append('続きから： ', link);
    }
  }

  apply(course);
  // New marks reach the top window first; every frame passes them on to its own frames.
  window.addEventListener('message', (event) => {
    if (!event.data || !event.data.velsoraCourse) {
      return;
    }
    apply(event.data.velsoraCourse);
    for (let i = 0; i < window.frames.length; ++i) {
      window.frames[i].postMessage(event.data, '*');
    }
  });
})();
